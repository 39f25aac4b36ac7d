#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "support/fake_engine.h"
#include "support/tree_items.h"
#include "support/window_fixture.h"
#include "ui/app.h"
#include "ui/theme.h"
#include "ui/widgets/category_tree.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/header.h"

using namespace sorvanta;
using namespace sorvanta::ui;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// Presses a key where the focus is, as the keyboard does.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(focused() != nullptr);
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

// The Tabs it takes from the focus to the widget; -1 when the chain never reaches it.
int tabs_to(const QWidget* widget) {
    for (int tabs = 1; tabs <= 60; ++tabs) {
        press(Qt::Key_Tab);
        if (focused() == widget) {
            return tabs;
        }
    }
    return -1;
}

bool in_list(const CategoryTreeWidget& tree, const QWidget* widget) {
    return widget == tree.view() || tree.view()->isAncestorOf(widget);
}

// The list has the keyboard focus, on this item.
bool focus_on(const CategoryTreeWidget& tree, const QModelIndex& item) {
    return focused() == tree.view() && tree.view()->currentIndex() == item;
}

}  // namespace

class KeyboardTest : public QObject, private test::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() { new_engine(); }

    void cleanup() { close_window(); }

    void scan_untick_a_row_dry_run_and_done_without_a_mouse() {
        start_scanned_app();
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        CategoryTreeWidget* tree = app_->tree_widget();
        HeaderFrame* header = app_->header();
        QCOMPARE(focused(), tree->search_entry());

        // Scan: Tab to the button, Enter.
        QVERIFY(tabs_to(header->btn_scan()) > 0);
        press(Qt::Key_Return);
        QTRY_COMPARE(engine_->scans.load(), 2);
        QTRY_VERIFY(header->btn_scan()->isEnabled());

        // Ctrl+F goes to the search; the list is the one stop after the presets.
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focused(), tree->search_entry());
        QVERIFY(tabs_to(tree->btn_recommended_only()) > 0);
        press(Qt::Key_Tab);
        const QModelIndex first = test::section_at(*tree, 0);
        QVERIFY(focus_on(*tree, first));
        press(Qt::Key_Tab);
        QVERIFY(!in_list(*tree, focused()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(focus_on(*tree, first));

        // Arrows, End and Home walk the sections' boxes and rows; Space unticks the row.
        press(Qt::Key_End);
        const QModelIndex last_section = test::section_at(*tree, tree->model()->rowCount() - 1);
        QVERIFY(focus_on(*tree, test::rows_of(last_section).back()));
        press(Qt::Key_Home);
        QVERIFY(focus_on(*tree, first));
        press(Qt::Key_Down);
        const QModelIndex row = test::row_at(*tree, 0, 0);
        QVERIFY(focus_on(*tree, row));
        const TargetPtr target = test::target_of(*tree, row);
        QVERIFY(target->checked);
        press(Qt::Key_Space);
        QVERIFY(!target->checked);
        QCOMPARE(test::check_state(first), Qt::PartiallyChecked);
        // Tab leaves the list from the row and comes back to it.
        press(Qt::Key_Tab);
        QVERIFY(!in_list(*tree, focused()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(focus_on(*tree, row));

        // Dry Run, then Done once the run has ended, and the focus is back on Dry Run.
        QVERIFY(tabs_to(header->btn_dry_run()) > 0);
        press(Qt::Key_Return);
        QTRY_VERIFY(newest<CleanProgressModal>() != nullptr);
        CleanProgressModal* progress = newest<CleanProgressModal>();
        QTRY_COMPARE(progress->btn_close()->text(), QStringLiteral("Done"));
        QTRY_COMPARE(focused(), progress->btn_close());
        press(Qt::Key_Return);
        QTRY_VERIFY(dialogs<CleanProgressModal>().isEmpty());
        QTRY_COMPARE(focused(), header->btn_dry_run());

        QCOMPARE(engine_->clean_calls().size(), std::size_t{1});
        const test::CleanCall call = engine_->clean_calls().front();
        QVERIFY(call.dry_run);
        QVERIFY(std::find(call.targets.begin(), call.targets.end(), target) == call.targets.end());
    }

    void every_tab_stop_is_a_control_that_shows_its_focus() {
        start_scanned_app();
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        QStringList stops;
        for (int tabs = 0; tabs < 60 && (tabs == 0 || focused() != app_->tree_widget()->search_entry()); ++tabs) {
            press(Qt::Key_Tab);
            stops << QString::fromLatin1(focused()->metaObject()->className());
        }
        QVERIFY(stops.size() < 60);
        // Scroll areas draw no focus; the list and the log scroll through their own keys.
        QVERIFY2(!stops.contains(QStringLiteral("QScrollArea")), qPrintable(stops.join(QLatin1Char(' '))));
        QCOMPARE(stops.count(QStringLiteral("sorvanta::ui::CategoryListView")), 1);
        QVERIFY2(!stops.contains(QStringLiteral("sorvanta::ui::ThemedCheckBox")), qPrintable(stops.join(QLatin1Char(' '))));
    }

    void enter_clicks_a_focused_button_outside_a_dialog() {
        start_scanned_app();
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        CategoryTreeWidget* tree = app_->tree_widget();
        QVERIFY(tabs_to(tree->btn_deselect_all()) > 0);
        press(Qt::Key_Enter);
        QVERIFY(app_->get_selected_targets().empty());
    }

    void the_list_keeps_a_tab_stop_the_search_leaves_shown() {
        start_scanned_app();
        CategoryTreeWidget* tree = app_->tree_widget();
        QTest::keyClicks(tree->search_entry(), QStringLiteral("zzz-no-such-target"));
        QVERIFY(!tree->tab_stop().isValid());
        QCOMPARE(tree->view()->focusPolicy(), Qt::NoFocus);
        tree->search_entry()->clear();
        QTest::keyClick(tree->search_entry(), Qt::Key_Backspace);
        QCOMPARE(tree->tab_stop(), test::section_at(*tree, 0));
        QCOMPARE(tree->view()->focusPolicy(), Qt::TabFocus);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
