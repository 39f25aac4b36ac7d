#include "ui/tools/offscreen_screens.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace sorvanta::ui::tools {

QJsonObject offscreen_screen(const char* name, const QRect& device_geometry, int dpi) {
    return QJsonObject{{"name", QString::fromLatin1(name)},
                       {"x", device_geometry.x()},
                       {"y", device_geometry.y()},
                       {"width", device_geometry.width()},
                       {"height", device_geometry.height()},
                       {"logicalDpi", dpi},
                       {"logicalBaseDpi", 96},
                       {"dpr", 1.0}};
}

QJsonArray supported_screens_side_by_side() {
    QJsonArray screens;
    int left = 0;
    for (const ScreenSize& size : SUPPORTED_SCREENS) {
        screens.append(offscreen_screen(size.name, QRect(left, 0, size.width, size.height), size.dpi));
        left += size.width;
    }
    return screens;
}

OffscreenScreens::OffscreenScreens(const QJsonArray& screens)
    : folder_(QStringLiteral("offscreen-screens-XXXXXX")) {
    if (!folder_.isValid()) {
        return;
    }
    QFile file(folder_.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson()) < 0) {
        return;
    }
    file.close();
    const QString relative = QDir::current().relativeFilePath(file.fileName());
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(relative));
    ready_ = true;
}

}  // namespace sorvanta::ui::tools
