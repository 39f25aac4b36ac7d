#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "support/drawn_text.h"
#include "support/fake_engine.h"
#include "support/tree_items.h"
#include "support/window_fixture.h"
#include "ui/app.h"
#include "ui/theme.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_entry.h"
#include "ui/widgets/confirm_list.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using sorvanta::ui::test::Gate;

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

bool in_list(const CleanerTab& tree, const QWidget* widget) {
    return widget == tree.view() || tree.view()->isAncestorOf(widget);
}

// The list has the keyboard focus, on this item.
bool focus_on(const CleanerTab& tree, const QModelIndex& item) {
    return focused() == tree.view() && tree.view()->currentIndex() == item;
}

// The item is wholly inside the list's view.
bool in_view(const CleanerTab& tree, const QModelIndex& item) {
    return item.isValid() && tree.view()->viewport()->rect().contains(tree.view()->check_rect(item));
}

// Every target's check mark, section after section.
QList<bool> check_marks(const CleanerTab& tree) {
    QList<bool> marks;
    for (const QModelIndex& row : test::shown_rows(tree)) {
        marks << test::target_of(tree, row)->checked;
    }
    return marks;
}

// The problems with every shown push button's label while the button has the focus.
QStringList labels_under_the_ring(QWidget* root) {
    QStringList problems;
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(root) || !button->isEnabled()) {
            continue;
        }
        button->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!button->hasFocus()) {
            problems << button->text() + QStringLiteral(": takes no focus");
            continue;
        }
        problems << test::cut_texts(button);
    }
    return problems;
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
        CleanerTab* tree = app_->tree_widget();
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
        CleanerTab* tree = app_->tree_widget();
        QVERIFY(tabs_to(tree->btn_deselect_all()) > 0);
        press(Qt::Key_Enter);
        QVERIFY(app_->get_selected_targets().empty());
    }

    // The window is short, so a page of the list is a few rows out of fifteen.
    void page_down_then_space_ticks_the_row_in_view_under_the_cursor() {
        start_scanned_app();
        app_->resize(app_->width(), app_->minimumHeight());
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        CleanerTab* tree = app_->tree_widget();
        CategoryListView* view = tree->view();
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->currentIndex(), test::section_at(*tree, 0));

        press(Qt::Key_PageDown);
        QModelIndex current = view->currentIndex();
        QVERIFY(view->accessible_position(current) > 1);
        QVERIFY(in_view(*tree, current));
        if (tree->model()->is_section(current)) {
            press(Qt::Key_Down);
            current = view->currentIndex();
        }
        const QList<bool> before = check_marks(*tree);
        const TargetPtr target = test::target_of(*tree, current);
        press(Qt::Key_Space);
        QList<bool> expected = before;
        const qsizetype at = test::shown_rows(*tree).indexOf(current);
        QVERIFY(at >= 0);
        expected[at] = !expected[at];
        QCOMPARE(check_marks(*tree), expected);
        QCOMPARE(target->checked, !before[at]);

        // Page Up goes back a page; at the top it stays.
        press(Qt::Key_PageUp);
        QVERIFY(view->accessible_position(view->currentIndex()) < view->accessible_position(current));
        QVERIFY(in_view(*tree, view->currentIndex()));

        // Scrolled by the bar to the end and back, the cursor comes along.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QVERIFY(in_view(*tree, view->currentIndex()));
        view->verticalScrollBar()->setValue(0);
        QVERIFY(in_view(*tree, view->currentIndex()));
        const QModelIndex shown = view->currentIndex();
        const QList<bool> marks = check_marks(*tree);
        press(Qt::Key_Space);
        QVERIFY(check_marks(*tree) != marks);
        QCOMPARE(view->currentIndex(), shown);
    }

    void scan_and_the_age_box_keep_the_focus_after_they_act() {
        start_scanned_app();
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        HeaderFrame* header = app_->header();
        engine_->scan_gate = std::make_shared<Gate>();
        QVERIFY(tabs_to(header->btn_scan()) > 0);
        press(Qt::Key_Return);
        QTRY_VERIFY(!header->btn_scan()->isEnabled());
        engine_->scan_gate->open();
        QTRY_VERIFY(header->btn_scan()->isEnabled());
        QCOMPARE(focused(), header->btn_scan());

        AgeFilterBox* age = app_->tree_widget()->age_filter();
        engine_->scan_gate = std::make_shared<Gate>();
        QVERIFY(tabs_to(age) > 0);
        press(Qt::Key_Down);
        QCOMPARE(age->currentIndex(), 1);
        QTRY_VERIFY(!age->isEnabled());
        engine_->scan_gate->open();
        QTRY_VERIFY(age->isEnabled());
        QCOMPARE(focused(), age);

        // A focus the user moved elsewhere meanwhile stays where they put it.
        engine_->scan_gate = std::make_shared<Gate>();
        press(Qt::Key_Down);
        QTRY_VERIFY(!age->isEnabled());
        app_->tree_widget()->search_entry()->setFocus(Qt::TabFocusReason);
        engine_->scan_gate->open();
        QTRY_VERIFY(age->isEnabled());
        QCOMPARE(focused(), app_->tree_widget()->search_entry());
    }

    void the_focus_ring_covers_no_label() {
        start_scanned_app();
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        QStringList problems = labels_under_the_ring(app_.get());
        app_->tabs()->setCurrentIndex(1);
        problems << labels_under_the_ring(app_.get());
        app_->tabs()->setCurrentIndex(0);
        app_->on_clean_click();
        CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
        QVERIFY(confirm != nullptr);
        // After the dialog has put its first focus on Cancel.
        QTRY_COMPARE(focused(), confirm->btn_cancel());
        problems << labels_under_the_ring(confirm);
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
    }

    // Opened, read to its last entry, and confirmed without a mouse.
    void the_confirmation_by_keyboard_alone() {
        start_scanned_app();
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        QVERIFY(tabs_to(app_->tree_widget()->btn_select_all()) > 0);
        press(Qt::Key_Space);
        QVERIFY(tabs_to(app_->header()->btn_clean()) > 0);
        press(Qt::Key_Return);
        QTRY_VERIFY(newest<CleanConfirmationModal>() != nullptr);
        CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
        QTRY_COMPARE(focused(), confirm->btn_cancel());
        ConfirmList* list = confirm->list();
        const std::size_t entries = list->entries().size();
        QVERIFY(entries >= 7);

        // One stop before the check boxes, reached backwards from Cancel and left forwards.
        for (int tabs = 0; tabs < 10 && focused() != list; ++tabs) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(focused(), list);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(reader->role(), QAccessible::List);
        QCOMPARE(reader->childCount(), static_cast<int>(list->entries().size()));
        for (int down = 0; down < 6; ++down) {
            press(Qt::Key_Down);
        }
        QCOMPARE(list->current(), 6);
        ConfirmEntry* seventh = list->entries()[6];
        const QRect seen(seventh->mapTo(list->viewport(), QPoint(0, 0)), seventh->size());
        QVERIFY2(list->viewport()->rect().contains(seen), "the 7th entry is scrolled into view");
        QAccessibleInterface* heard = reader->focusChild();
        QVERIFY(heard != nullptr);
        QCOMPARE(heard->object(), seventh);
        QCOMPARE(heard->text(QAccessible::Name), seventh->accessibleName());
        QVERIFY(heard->state().focused);
        QCOMPARE(reader->indexOfChild(heard), 6);
        press(Qt::Key_End);
        QCOMPARE(list->current(), static_cast<int>(list->entries().size()) - 1);
        press(Qt::Key_Home);
        QCOMPARE(list->current(), 0);

        press(Qt::Key_Tab);
        QCOMPARE(focused(), confirm->recycle_check());
        QVERIFY(tabs_to(confirm->btn_delete()) > 0);
        press(Qt::Key_Return);
        QTRY_COMPARE(engine_->clean_calls().size(), std::size_t{1});
        QCOMPARE(engine_->clean_calls().front().targets.size(), entries);
    }

    void the_list_keeps_a_tab_stop_the_search_leaves_shown() {
        start_scanned_app();
        CleanerTab* tree = app_->tree_widget();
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
