#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryDir>

namespace sorvanta::ui::tools {

// One screen for the offscreen platform: its name, where it lies and its size in device pixels,
// and its dots per inch (96 is 100 %, 144 is 150 %). The first screen given is the primary one.
QJsonObject offscreen_screen(const char* name, const QRect& device_geometry, int dpi);

// Has the offscreen platform show the given screens instead of its single 800 x 800 one, which is
// smaller than the window's designed size, by pointing QT_QPA_PLATFORM at a file listing them.
// Made before the QApplication and kept until it is gone. The file lies in a temporary folder
// below the working folder and is named relative to it: the platform's arguments are separated
// by colons, so a Windows path with its drive letter would not do.
class OffscreenScreens {
public:
    explicit OffscreenScreens(const QJsonArray& screens);

    bool ready() const { return ready_; }

private:
    QTemporaryDir folder_;
    bool ready_ = false;
};

}  // namespace sorvanta::ui::tools
