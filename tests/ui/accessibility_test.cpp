/*
 * Checks what a screen reader gets from the main window and its dialogs by asking Qt's
 * accessibility interfaces instead of looking at the screen. Two means serve all the tests: a walk
 * over the interface tree that gathers unusable controls, and an update handler that records state
 * changes in the global heard list. That list is emptied before each test, ahead of the window's
 * start, so a test counts what its own window announces. The tests then drive the list by mouse,
 * keyboard, buttons and accessible actions, and compare the interfaces with the model and the
 * cards.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/fake_engine.h"
#include "support/tree_items.h"
#include "support/window_fixture.h"
#include "ui/accessibility.h"
#include "ui/app.h"
#include "ui/theme.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_entry.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/credit_link.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using sorvanta::ui::test::fake_target;
using sorvanta::ui::test::Gate;

namespace {

// What a screen reader was told, as the bridge would hear it: of a widget, or of an item a
// widget paints.
struct StateChange {
    // The widget the event was sent for; for a painted item this is the widget that paints it.
    QObject* object;
    // Null when the event concerns the widget itself. Otherwise it is the item's interface,
    // matched later by pointer.
    QAccessibleInterface* item;
    // Bits that changed, not their new values: checked is set here both when a box is ticked and
    // when it is unticked.
    QAccessible::State changed;
};
// Global because Qt takes a plain function as its update handler, which has no test object to
// store into.
std::vector<StateChange> heard;

// Qt calls this for each accessibility update while it is installed. A child index of 0 or more
// means an item inside the widget, and the event then resolves to that item's interface; a
// widget's own event has a negative index.
void hear(QAccessibleEvent* event) {
    if (event->type() == QAccessible::StateChanged) {
        // The cast below relies on the type check above, as only state change events carry changed
        // states.
        heard.push_back({event->object(), event->child() >= 0 ? event->accessibleInterface() : nullptr,
                         static_cast<QAccessibleStateChangeEvent*>(event)->changedStates()});
    }
}

// Counts the announcements of one item since heard was last cleared. Ticking and then unticking
// gives 2. It compares pointers, so the caller must pass the interface that Qt itself hands out
// for the item.
int checked_changes_of(const QAccessibleInterface* item) {
    int count = 0;
    for (const StateChange& change : heard) {
        count += change.item == item && change.changed.checked ? 1 : 0;
    }
    return count;
}

// Walks whole code points, since most emoji take two UTF-16 units in a QString and neither half
// has a symbol category. The variation selector U+FE0F is a mark and not a symbol, so it is tested
// by itself.
bool has_glyph(const QString& text) {
    for (const char32_t code_point : text.toUcs4()) {
        if (QChar::category(code_point) == QChar::Symbol_Other || code_point == 0xFE0F) {
            return true;
        }
    }
    return false;
}

// The listed roles count as controls even when they cannot take the focus at the moment, such as a
// disabled button. Anything else counts only if it is focusable, which brings in custom widgets.
bool is_interactive(const QAccessibleInterface& iface) {
    switch (iface.role()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
            return true;
        default:
            return iface.state().focusable;
    }
}

// Painted items have no QObject behind them and show "?" for the class. The last part is the
// number of the role.
QString describe(const QAccessibleInterface& iface) {
    const QObject* object = iface.object();
    return QStringLiteral("%1 '%2' (%3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
             iface.text(QAccessible::Name))
        .arg(iface.role());
}

// Every control under root that a reader could not use: no role, no name, a glyph in its name,
// a check box without a checkable state.
void collect_faults(QAccessibleInterface* iface, QStringList& faults, int& controls) {
    // A widget that hands its focus to another (the tab widget to its tab bar) is no stop itself.
    const auto* widget = qobject_cast<const QWidget*>(iface->object());
    const bool hands_focus_on = widget != nullptr && widget->focusProxy() != nullptr;
    if (is_interactive(*iface) && !hands_focus_on) {
        // Counted before the checks, so a control with faults still counts towards the minimum in
        // faults_under.
        ++controls;
        const QAccessible::Role role = iface->role();
        const QString name = iface->text(QAccessible::Name);
        // Client is the role Qt gives a plain widget that declares nothing better, so it tells a
        // reader as little as no role.
        if (role == QAccessible::NoRole || role == QAccessible::Client) {
            faults << QStringLiteral("no role: ") + describe(*iface);
        }
        // A name of spaces only is as silent as an empty one.
        if (name.trimmed().isEmpty() || has_glyph(name)) {
            faults << QStringLiteral("name: ") + describe(*iface);
        }
        if (role == QAccessible::CheckBox && !iface->state().checkable) {
            faults << QStringLiteral("no checked state: ") + describe(*iface);
        }
    }
    // Children are walked even when the parent was skipped or is no control, so items painted by a
    // list are reached through its interface.
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i)) {
            collect_faults(child, faults, controls);
        }
    }
}

// The minimum keeps the check from passing on an almost empty tree: a walk that reached no
// controls would find no faults either. With 3 controls found and 5 asked for, the list gains
// "only 3 controls".
QStringList faults_under(QWidget* root, int minimum_controls) {
    QStringList faults;
    int controls = 0;
    collect_faults(QAccessible::queryAccessibleInterface(root), faults, controls);
    if (controls < minimum_controls) {
        faults << QStringLiteral("only %1 controls").arg(controls);
    }
    return faults;
}

// A failing QVERIFY2 returns from this helper, not from the test that called it. The test is
// marked as failed, while its later lines still run.
void expect_no_faults(QWidget* root, int minimum_controls) {
    const QStringList faults = faults_under(root, minimum_controls);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Qt caches one interface per object, so asking twice for the same widget gives the same pointer
// and results can be compared directly.
QAccessibleInterface* iface_of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

}  // namespace

// Qt Test runs the private slots: initTestCase and cleanupTestCase once around the whole run, init
// and cleanup around each test. The fixture base supplies the engine, the window and the search
// for open dialogs.
class AccessibilityTest : public QObject, private test::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        Theme::load(*qApp);
        // The handler takes the place of the one before it, which is kept so that cleanupTestCase
        // can put it back.
        previous_handler_ = QAccessible::installUpdateHandler(&hear);
        // As when a screen reader connects to the bridge.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    void cleanupTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_handler_);
    }

    void init() {
        new_engine();
        // Clearing here and not after the scan means that a change announced for a row while the
        // list is being filled would also count.
        heard.clear();
    }

    // Qt Test calls this after a failed test too, so no window is carried over to the next one.
    void cleanup() { close_window(); }

    void every_control_of_the_window_and_its_dialogs_can_be_read() {
        start_scanned_app();
        expect_no_faults(app_.get(), 25);

        // Opens the confirmation only. The test closes it again without pressing the delete
        // button.
        app_->on_clean_click();
        QTRY_VERIFY(newest<CleanConfirmationModal>() != nullptr);
        CleanConfirmationModal* confirmation = newest<CleanConfirmationModal>();
        expect_no_faults(confirmation, 5);
        QCOMPARE(iface_of(confirmation)->text(QAccessible::Name),
                 QStringLiteral("Confirm System Cleanup - Sorvanta Studio"));
        QCOMPARE(iface_of(confirmation->btn_delete())->text(QAccessible::Name), QStringLiteral("Clean Files Now"));
        // The visible label keeps its glyph; only the name given to readers goes without it.
        QCOMPARE(confirmation->btn_delete()->text(), QStringLiteral("⚡ Clean Files Now"));
        confirmation->close();

        // Must be set before the dry run starts. The closed gate holds the run, so the dialog can
        // be examined while work is still going on.
        engine_->clean_gate = std::make_shared<Gate>();
        app_->on_dry_run_click();
        QTRY_VERIFY(newest<CleanProgressModal>() != nullptr);
        CleanProgressModal* progress = newest<CleanProgressModal>();
        expect_no_faults(progress, 3);
        QCOMPARE(iface_of(progress->log_box())->text(QAccessible::Name), QStringLiteral("Cleanup log"));
        engine_->clean_gate->open();
        // On a timeout the message shows the log and the status line, which tell how far the run
        // got.
        QTRY_VERIFY2(progress->btn_close()->text() == QStringLiteral("Done"), qPrintable(progress->log_box()->toPlainText() + progress->lbl_status()->text()));
        // Checked a second time because finishing changes the dialog: its close button now says
        // "Done".
        expect_no_faults(progress, 3);
        QCOMPARE(iface_of(progress->btn_close())->text(QAccessible::Name), QStringLiteral("Done"));
    }

    void names_leave_the_glyphs_to_the_screen() {
        start_scanned_app();
        QCOMPARE(iface_of(app_->header()->btn_scan())->text(QAccessible::Name), QStringLiteral("Scan System"));
        QCOMPARE(app_->header()->btn_scan()->text(), QStringLiteral("🔍 Scan System"));
        // Tabs are not widgets of their own; their interfaces are the tab bar's children, numbered
        // like the tabs.
        QAccessibleInterface* tabs = iface_of(app_->tabs()->tabBar());
        QCOMPARE(tabs->child(0)->text(QAccessible::Name), QStringLiteral("Junk & Cache Cleaner"));
        QCOMPARE(tabs->child(1)->text(QAccessible::Name), QStringLiteral("Game & RAM Booster"));
        QAccessibleInterface* search = iface_of(app_->tree_widget()->search_entry());
        // The field has a name of its own, as the placeholder would bring its glyph along.
        QCOMPARE(search->text(QAccessible::Name), QStringLiteral("Search targets"));
        QCOMPARE(app_->tree_widget()->search_entry()->placeholderText(),
                 QStringLiteral("🔎 Search targets by name, path, or extension..."));

        CreditButton* credit = app_->header()->findChild<CreditButton*>();
        QVERIFY(credit != nullptr);
        QCOMPARE(iface_of(credit)->text(QAccessible::Name), QStringLiteral("by @tovelbranck"));
        QVERIFY(iface_of(credit)->text(QAccessible::Description).contains(QLatin1String(AUTHOR_URL)));

        // One sentence, caption first, and nothing more to read inside.
        QAccessibleInterface* card = iface_of(app_->card_scanned());
        QCOMPARE(card->role(), QAccessible::StaticText);
        QCOMPARE(card->childCount(), 0);
        QCOMPARE(card->text(QAccessible::Name),
                 QStringLiteral("Total Scanned Junk: %1, 15 total targets found in 3.42s")
                     .arg(app_->card_scanned()->lbl_value()->text()));
    }

    void a_row_reads_as_a_check_box_with_what_the_row_shows() {
        start_scanned_app();
        const CleanerTab& tree = *app_->tree_widget();
        const QModelIndex row = test::row_at(tree, 0, 0);
        QAccessibleInterface* iface = test::accessible_item(tree, row);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        // The expected name joins target name, badge, size and item count with commas. The badge
        // is trimmed because padding that helps on screen has no place in speech.
        QCOMPARE(iface->text(QAccessible::Name),
                 QStringLiteral("%1, %2, %3, %4")
                     .arg(QString::fromStdString(test::target_of(tree, row)->name),
                          row.data(TargetListModel::BadgeTextRole).toString().trimmed(),
                          row.data(TargetListModel::SizeTextRole).toString(),
                          row.data(TargetListModel::CountTextRole).toString()));
        // The expected name above comes from the model itself, so this fixed ending checks the
        // count text independently.
        QVERIFY(iface->text(QAccessible::Name).endsWith(QStringLiteral(" items")));
        QCOMPARE(iface->text(QAccessible::Description), row.data(TargetListModel::PathRole).toString());
        QVERIFY(iface->state().checkable);
        QVERIFY(iface->state().checked);
        // The list reads as a list of such boxes, each section's before its rows.
        QAccessibleInterface* list = iface_of(tree.view());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(iface->parent(), list);
        // Sections and rows are all direct children of the list, in the order shown. Child 0 is
        // the first section, so its first row is child 1 and the second would be child 2.
        QCOMPARE(list->indexOfChild(iface), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Developer Caches"));

        // A reader's Toggle ticks the row as a click does, and the card follows.
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Read before the toggle: the row starts ticked, so unticking it has to change the
        // selected total.
        const QString selected = app_->card_selected()->lbl_value()->text();
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!test::target_of(tree, row)->checked);
        QVERIFY(!iface->state().checked);
        QVERIFY(app_->card_selected()->lbl_value()->text() != selected);
        // Exactly one announcement. A second would make a reader speak the same change twice.
        QCOMPARE(checked_changes_of(iface), 1);
    }

    void the_reader_follows_the_keyboard_through_the_list() {
        start_scanned_app();
        // Keyboard focus takes effect only in an active window, so without this wait the focused
        // states below could be missing.
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        CleanerTab& tree = *app_->tree_widget();
        CategoryListView* view = tree.view();
        view->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* list = iface_of(view);
        // Taking the focus is enough to make the first section the current item, before any key is
        // pressed.
        QCOMPARE(list->focusChild(), test::accessible_item(tree, test::section_at(tree, 0)));
        QVERIFY(list->focusChild()->state().focused);
        // The first section is followed by its own first row, so one press of Down lands on row 0
        // of section 0.
        QTest::keyClick(view, Qt::Key_Down);
        QAccessibleInterface* row = test::accessible_item(tree, test::row_at(tree, 0, 0));
        QCOMPARE(list->focusChild(), row);
        QVERIFY(row->state().focused);
        QVERIFY(!test::accessible_item(tree, test::section_at(tree, 0))->state().focused);
        // A reader's SetFocus moves the keyboard there.
        QAccessibleInterface* second = test::accessible_item(tree, test::row_at(tree, 0, 1));
        second->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        // Both sides must agree: the view's current index, which the keyboard uses, and the child
        // the reader is told has the focus.
        QCOMPARE(view->currentIndex(), test::row_at(tree, 0, 1));
        QCOMPARE(list->focusChild(), second);
    }

    void every_way_of_toggling_a_row_is_heard() {
        start_scanned_app();
        CleanerTab* tree = app_->tree_widget();
        const QModelIndex row = test::row_at(*tree, 0, 0);
        QAccessibleInterface* iface = test::accessible_item(*tree, row);
        // The row starts ticked, so the steps run: click unticks (1), Space ticks (2), deselect
        // all unticks (3), select all ticks (4). Their order matters, since each step must find
        // the row in the opposite state to be heard.
        test::click(*tree, row);
        QCOMPARE(checked_changes_of(iface), 1);
        tree->view()->setFocus();
        // Space acts on the current item, so the row is made current first.
        tree->view()->setCurrentIndex(row);
        QTest::keyClick(tree->view(), Qt::Key_Space);
        QCOMPARE(checked_changes_of(iface), 2);
        tree->btn_deselect_all()->click();
        QCOMPARE(checked_changes_of(iface), 3);
        tree->btn_select_all()->click();
        QCOMPARE(checked_changes_of(iface), 4);
        // A row already as asked says nothing.
        tree->btn_select_all()->click();
        QCOMPARE(checked_changes_of(iface), 4);
    }

    void category_boxes_tell_their_rows_from_the_first_look() {
        // Replaces the sample before the window starts its own scan. It gives one section with a
        // single Caution row and one that mixes a Safe with a Caution row, so that unticked and
        // partly ticked boxes both occur.
        engine_->scan_result = [] {
            ScanResult result;
            for (TargetPtr target :
                 {fake_target("Prefetch Data", R"(C:\Windows\Prefetch)", 512, CategoryType::SYSTEM_JUNK,
                              SafetyLevel::CAUTION),
                  fake_target("npm Package Cache", R"(C:\Users\T\AppData\Local\npm-cache)", 4096,
                              CategoryType::DEV_CACHE, SafetyLevel::SAFE),
                  fake_target("Orphaned: OldTool", R"(C:\Users\T\AppData\Local\OldTool)", 700,
                              CategoryType::DEV_CACHE, SafetyLevel::CAUTION)}) {
                CategoryGroup& group = result.groups[target->category];
                // Read before the move below, which leaves target empty. Setting it again for the
                // second row of a section changes nothing.
                group.category = target->category;
                group.targets.push_back(std::move(target));
            }
            return result;
        };
        start_scanned_app();
        const CleanerTab& tree = *app_->tree_widget();
        // The category whose only row starts unticked shows its box unticked.
        const QModelIndex system = test::section_of(tree, CategoryType::SYSTEM_JUNK);
        QCOMPARE(test::check_state(system), Qt::Unchecked);
        QVERIFY(!test::group_of(tree, system).checked);
        QVERIFY(!test::accessible_item(tree, system)->state().checked);

        const QModelIndex developer = test::section_of(tree, CategoryType::DEV_CACHE);
        QAccessibleInterface* box = test::accessible_item(tree, developer);
        // The npm cache starts ticked and the orphaned folder, being Caution, does not: one row of
        // two gives the mixed state.
        QCOMPARE(test::check_state(developer), Qt::PartiallyChecked);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Developer Caches"));
        QCOMPARE(box->text(QAccessible::Description), developer.data(TargetListModel::TotalsTextRole).toString());
        QVERIFY(box->state().checkStateMixed);
        QVERIFY(!box->state().checked);
        // The group's own flag has two values only, so partly ticked is stored as not checked.
        QVERIFY(!test::group_of(tree, developer).checked);

        // Drops whatever was heard before, so that the mixed change found below must come from the
        // click.
        heard.clear();
        // Ticks the one row still unticked, which takes the section from partly to fully ticked.
        test::click(tree, test::row_at(tree, 0, 1));
        QCOMPARE(test::check_state(developer), Qt::Checked);
        QVERIFY(box->state().checked);
        QVERIFY(!box->state().checkStateMixed);
        // The bit means that the mixed state changed; here it ended, as the line before shows.
        const bool mixed_heard = std::any_of(heard.begin(), heard.end(), [&](const StateChange& change) {
            return change.item == box && change.changed.checkStateMixed;
        });
        QVERIFY(mixed_heard);

        // Unticking one row of two leaves the box partly ticked; a click on that ticks every row.
        test::click(tree, test::row_at(tree, 0, 0));
        QCOMPARE(test::check_state(developer), Qt::PartiallyChecked);
        test::click(tree, developer);
        QCOMPARE(test::check_state(developer), Qt::Checked);
        QVERIFY(test::target_of(tree, test::row_at(tree, 0, 0))->checked);
        QVERIFY(test::target_of(tree, test::row_at(tree, 0, 1))->checked);
    }

    void confirmation_entries_are_named() {
        start_scanned_app();
        app_->on_clean_click();
        QTRY_VERIFY(newest<CleanConfirmationModal>() != nullptr);
        const CleanConfirmationModal* confirmation = newest<CleanConfirmationModal>();
        // Without an entry the loop below would check nothing and the test would pass.
        QVERIFY(!confirmation->entries().empty());
        for (ConfirmEntry* entry : confirmation->entries()) {
            QAccessibleInterface* iface = iface_of(entry);
            QCOMPARE(iface->role(), QAccessible::ListItem);
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !has_glyph(name), qPrintable(name));
            // The path belongs in the description, so the name can stay short.
            QVERIFY(iface->text(QAccessible::Description).startsWith(QStringLiteral("Path: ")));
        }
    }

private:
    // Null if no handler was installed before; passing null back removes ours.
    QAccessible::UpdateHandler previous_handler_ = nullptr;
};

// Supplies main with a QApplication. As the class is defined in this .cpp, its moc output has to
// be included after it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
