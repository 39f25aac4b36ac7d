#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/platform/console_setup.h"
#include "language_qt.h"
#include "launch_desktop.h"
#include "ui/app.h"
#include "ui/app_icon.h"
#include "ui/background.h"
#include "ui/scan_snapshot.h"
#include "ui/space_map_snapshot.h"
#include "ui/theme.h"

namespace sorvanta {

int launch_desktop(int argc, char** argv) {
    release_console_if_alone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvanta Studio"));
    QApplication::setApplicationVersion(QStringLiteral(SORVANTA_VERSION));
    QApplication::setWindowIcon(ui::app_icon());
    install_language();
    ui::Theme::load(app);

    int status = 0;
    {
        ui::SorvantaApp window;
        window.show();
        ui::snapshot_first_scan(window);
        ui::snapshot_space_map(window);
        status = QApplication::exec();
    }
    // A scan or clean still running is abandoned: end the process now rather than unwind
    // statics the thread may still be using. std::_Exit runs no exit handlers at all, which is
    // why the streams are flushed by hand first (MinGW's library has no std::quick_exit).
    if (ui::background_work_running()) {
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace sorvanta
