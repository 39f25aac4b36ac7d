#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryDir>

#include <array>

namespace sorvanta::ui::tools {

// One screen for the offscreen platform: its name, where it lies and its size in device pixels,
// and its dots per inch (96 is 100 %, 144 is 150 %). The first screen given is the primary one.
QJsonObject offscreen_screen(const char* name, const QRect& device_geometry, int dpi);

// The screens the window must be whole on, from the smallest it supports (800 x 600 logical
// pixels) to a 200 % monitor, in device pixels and dots per inch; their logical sizes are what the
// window gets. A 1366 x 900 screen at 150 % is 911 x 600 logical pixels.
struct ScreenSize {
    const char* name;
    int width;
    int height;
    int dpi;
};
inline constexpr std::array<ScreenSize, 5> SUPPORTED_SCREENS{{
    {"800x600-100", 800, 600, 96},
    {"1366x768-100", 1366, 768, 96},
    {"1366x900-150", 1366, 900, 144},
    {"1920x1080-150", 1920, 1080, 144},
    {"2560x1440-200", 2560, 1440, 192},
}};

// SUPPORTED_SCREENS side by side from the left, for the offscreen platform.
QJsonArray supported_screens_side_by_side();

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
