// Renders the window and its dialogs offscreen over the sample scan result on each supported
// screen size and writes one PNG per screen into a folder per size (800x600-100/, 1366x900-150/…)
// below the folder given as the only argument. Any screen that fails to appear ends the run with
// status 1.
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/app.h"
#include "ui/theme.h"
#include "ui/tools/fixture_scan.h"
#include "ui/tools/offscreen_screens.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/boost_tab.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"

namespace {

using sorvanta::ui::AgeFilterBox;
using sorvanta::ui::CleanerTab;
using sorvanta::ui::CleanConfirmationModal;
using sorvanta::ui::CleanProgressModal;
using sorvanta::ui::SorvantaApp;

// Layout requests climb one parent per pass of the event loop, and dialogs take the keyboard
// focus a few milliseconds after they open: let both happen before a picture is taken.
void settle() {
    const QDeadlineTimer deadline(60);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void wait_for(const std::function<bool()>& ready, const char* what) {
    const QDeadlineTimer deadline(10000);
    while (!ready()) {
        if (deadline.hasExpired()) {
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    settle();
}

template <typename Dialog>
Dialog* newest(const SorvantaApp& window) {
    const auto dialogs = window.findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
    return dialogs.isEmpty() ? nullptr : dialogs.back();
}

void save(QWidget* widget, const QDir& folder, const char* file_name) {
    const QString path = folder.filePath(QString::fromLatin1(file_name));
    if (!widget->grab().save(path)) {
        throw std::runtime_error("could not write " + path.toStdString());
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
}

void type_search(CleanerTab* tree, const QString& text) {
    tree->search_entry()->setText(text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.right(1));
    QApplication::sendEvent(tree->search_entry(), &release);
}

void press(QWidget* widget, int key) {
    QKeyEvent press_event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press_event);
    settle();
}

// The keyboard focus on a section's box, a row, a button and a tab, each with its ring.
void render_focus(SorvantaApp& window, const QDir& folder) {
    window.activateWindow();
    wait_for([&] { return window.isActiveWindow(); }, "the window to take the keyboard");
    CleanerTab* tree = window.tree_widget();
    // The list's Tab stop is the first section's box.
    QWidget* list = tree->view();
    list->setFocus(Qt::TabFocusReason);
    settle();
    save(tree, folder, "focus_check_box.png");
    press(list, Qt::Key_Down);
    save(tree, folder, "focus_row.png");
    window.header()->btn_scan()->setFocus(Qt::TabFocusReason);
    settle();
    save(window.header(), folder, "focus_button.png");
    window.tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    settle();
    save(window.tabs()->tabBar(), folder, "focus_tab.png");
    tree->search_entry()->setFocus(Qt::TabFocusReason);
    settle();
}

void render_all(const QDir& folder) {
    SorvantaApp window(sorvanta::ui::fixture::sample_services());
    window.show();
    wait_for([&] { return window.last_scan_result().has_value(); }, "the first scan");
    save(&window, folder, "cleaner.png");
    window.showMaximized();
    wait_for([&] { return window.isMaximized(); }, "the window to be maximised");
    save(&window, folder, "cleaner_maximised.png");
    window.showNormal();
    wait_for([&] { return !window.isMaximized(); }, "the window to be restored");

    CleanerTab* tree = window.tree_widget();
    render_focus(window, folder);
    AgeFilterBox* age = tree->age_filter();
    age->setCurrentIndex(2);
    wait_for([&] { return age->isEnabled(); }, "the scan under the age filter");
    age->showPopup();
    settle();
    save(age->view()->window(), folder, "age_menu.png");
    age->hidePopup();
    save(&window, folder, "cleaner_age.png");

    type_search(tree, QStringLiteral("cache"));
    settle();
    save(&window, folder, "cleaner_search.png");
    type_search(tree, QStringLiteral("zzzq"));
    settle();
    save(&window, folder, "cleaner_no_match.png");
    type_search(tree, QString());

    window.on_dry_run_click();
    wait_for([&] { return newest<CleanProgressModal>(window) != nullptr; }, "the dry run's dialog");
    CleanProgressModal* dry_run = newest<CleanProgressModal>(window);
    wait_for([&] { return dry_run->btn_close()->isEnabled(); }, "the end of the dry run");
    save(dry_run, folder, "progress_dry_run.png");
    dry_run->btn_close()->click();
    settle();

    window.tabs()->setCurrentIndex(1);
    window.boost_tab()->on_boost_click();
    wait_for([&] { return window.boost_tab()->btn_boost()->isEnabled(); }, "the boost");
    save(&window, folder, "booster.png");
    window.tabs()->setCurrentIndex(0);

    window.on_clean_click();
    CleanConfirmationModal* confirm = newest<CleanConfirmationModal>(window);
    wait_for([&] { return confirm != nullptr && confirm->isVisible(); }, "the confirmation dialog");
    save(confirm, folder, "confirm.png");
    confirm->recycle_check()->setFocus(Qt::TabFocusReason);
    settle();
    save(confirm, folder, "focus_confirm_check_box.png");
    confirm->recycle_check()->click();
    settle();
    save(confirm, folder, "confirm_recycle.png");
    confirm->btn_delete()->click();
    wait_for([&] { return newest<CleanProgressModal>(window) != nullptr; }, "the progress dialog");
    CleanProgressModal* progress = newest<CleanProgressModal>(window);
    wait_for([&] { return progress->btn_close()->isEnabled(); }, "the end of the clean");
    save(progress, folder, "progress.png");
    progress->btn_close()->click();
    wait_for([&] { return window.header()->btn_scan()->isEnabled(); }, "the rescan after the clean");

    tree->btn_deselect_all()->click();
    window.on_clean_click();
    CleanProgressModal* notice = newest<CleanProgressModal>(window);
    wait_for([&] { return notice != nullptr && notice->isVisible(); }, "the notice");
    save(notice, folder, "no_targets.png");
}

// A scan that found nothing: its message stands in for the list.
void render_empty(const QDir& folder) {
    sorvanta::ui::DesktopServices services = sorvanta::ui::fixture::sample_services();
    services.scan = [](const std::shared_ptr<const sorvanta::CleanFilter>&) { return sorvanta::ScanResult{}; };
    SorvantaApp window(std::move(services));
    window.show();
    wait_for([&] { return window.last_scan_result().has_value(); }, "the scan that finds nothing");
    save(&window, folder, "cleaner_empty.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const sorvanta::ui::tools::OffscreenScreens screens(sorvanta::ui::tools::supported_screens_side_by_side());
    if (!screens.ready()) {
        std::fprintf(stderr, "cannot write the offscreen screen list in the working folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    sorvanta::ui::Theme::load(app);
    try {
        // The window opens on the screen under the mouse pointer.
        for (QScreen* screen : QGuiApplication::screens()) {
            const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).filePath(screen->name()));
            if (!folder.mkpath(QStringLiteral("."))) {
                throw std::runtime_error("cannot create " + folder.path().toStdString());
            }
            QCursor::setPos(screen->geometry().center());
            render_all(folder);
            render_empty(folder);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_screens: %s\n", error.what());
        return 1;
    }
    return 0;
}
