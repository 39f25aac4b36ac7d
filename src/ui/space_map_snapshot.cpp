#include "ui/space_map_snapshot.h"

#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include "ui/app.h"
#include "ui/widgets/space_map_tab.h"
#include "ui/widgets/space_map_view.h"

namespace sorvanta::ui {

namespace {
// Lets the window paint the finished map before it is grabbed.
constexpr int SETTLE_MS = 1000;
}  // namespace

void snapshot_space_map(SorvantaApp& window) {
    const QString folder = qEnvironmentVariable("SORVANTA_SPACE_MAP");
    const QString prefix = qEnvironmentVariable("SORVANTA_SPACE_MAP_SNAPSHOT");
    auto* tab = window.findChild<SpaceMapTab*>();
    if (folder.isEmpty() || prefix.isEmpty() || tab == nullptr) {
        return;
    }
    window.tabs()->setCurrentIndex(window.tabs()->indexOf(tab->parentWidget()));
    QObject::connect(tab, &SpaceMapTab::measured, &window, [prefix, target = QPointer<SorvantaApp>(&window), tab] {
        // The window's own first scan may have brought its first tab forward meanwhile.
        target->tabs()->setCurrentIndex(target->tabs()->indexOf(tab->parentWidget()));
        QTimer::singleShot(SETTLE_MS, target, [target, prefix, tab] {
            target->grab().save(prefix + QStringLiteral(".png"));
            tab->map()->grab().save(prefix + QStringLiteral("-tiles.png"));
            QFile text(prefix + QStringLiteral(".txt"));
            if (text.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                text.write((tab->message() + u'\n').toUtf8());
            }
        });
    });
    tab->measure(std::filesystem::path(folder.toStdWString()));
}

}  // namespace sorvanta::ui
