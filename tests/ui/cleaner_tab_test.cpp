/*
 * Loads a fixed scan result into the cleaner tab and works it by mouse, keyboard, search box and
 * preset buttons. The tab ticks the very groups and targets it was given, so tests compare the
 * boxes in the view with the flags in the result, and a callback counts how often the tab reports
 * a change. Indexes are looked up by section and row place, and those places shift while a search
 * hides items. The result therefore has to outlive the tab, and a new one is loaded before the old
 * one is let go.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "support/fake_engine.h"
#include "support/tree_items.h"
#include "ui/theme.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace sorvanta::ui::test;

namespace {

// Two developer caches, three system entries (one Caution), and app leftovers holding an
// orphaned folder (Caution); the Caution targets start unchecked, as a scan files them.
ScanResult mixed_result() {
    ScanResult result;
    // The map creates a group on first use, which is why the category is set each time. It is read
    // from the target before the pointer is moved away.
    const auto add = [&](TargetPtr target) {
        CategoryGroup& group = result.groups[target->category];
        group.category = target->category;
        group.targets.push_back(std::move(target));
    };
    add(fake_target("npm Package Cache", R"(C:\Users\Tester\AppData\Local\npm-cache)", 4096,
                    CategoryType::DEV_CACHE, SafetyLevel::SAFE));
    add(fake_target("Gradle Build Caches", R"(C:\Users\Tester\.gradle\caches)", 8192, CategoryType::DEV_CACHE,
                    SafetyLevel::RECOMMENDED));
    add(fake_target("User Temp Files", R"(C:\Users\Tester\AppData\Local\Temp)", 1024, CategoryType::SYSTEM_JUNK,
                    SafetyLevel::SAFE));
    add(fake_target("Crash Dumps", R"(C:\Users\Tester\AppData\Local\CrashDumps\app.dmp)", 2048,
                    CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE));
    add(fake_target("Prefetch Data", R"(C:\Windows\Prefetch)", 512, CategoryType::SYSTEM_JUNK,
                    SafetyLevel::CAUTION));
    add(fake_target("Discord Cache", R"(C:\Users\Tester\AppData\Roaming\discord\Cache)", 300,
                    CategoryType::APP_LEFTOVERS, SafetyLevel::SAFE));
    add(fake_target("Orphaned: OldTool", R"(C:\Users\Tester\AppData\Local\OldTool)", 700,
                    CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION));
    return result;
}

// Lists the names the model gives for a section's rows, so a search narrows the answer.
QStringList target_names(const QModelIndex& section) {
    QStringList names;
    for (const QModelIndex& row : rows_of(section)) {
        names << name_of(row);
    }
    return names;
}

// Names the sections from top to bottom and also checks their place on screen. Each must lie lower
// than the one before; otherwise a single "out of order" entry is returned, which makes the
// caller's comparison fail with a readable message. Starting at -1 accepts a first section at 0,
// so the view must be scrolled to the top.
QStringList visible_sections(const CleanerTab& tree) {
    QStringList names;
    int last_y = -1;
    for (const QModelIndex& section : sections(tree)) {
        // Shown sections keep the order of the result from top to bottom.
        const int y = tree.view()->visualRect(section).y();
        if (y <= last_y) {
            return {QStringLiteral("out of order")};
        }
        last_y = y;
        names << QString::fromUtf8(to_string(group_of(tree, section).category).data());
    }
    return names;
}

// Takes the names from the targets behind the rows, across all sections, and not from the text the
// view paints.
QStringList visible_rows(const CleanerTab& tree) {
    QStringList names;
    for (const QModelIndex& row : shown_rows(tree)) {
        names << QString::fromStdString(target_of(tree, row)->name);
    }
    return names;
}

// Handling one event can post others, such as a layout after a resize, so several passes are made
// before a test measures the view.
void settle() {
    for (int pass = 0; pass < 6; ++pass) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

class CleanerTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    // The old tab is already gone when the result is replaced, because cleanup() resets it after
    // each test. Loading must not count as a change: tests expect exact counts starting from the
    // zero set here.
    void init() {
        result_ = mixed_result();
        changes_ = 0;
        tree_ = std::make_unique<CleanerTab>(nullptr, [this] { ++changes_; });
        tree_->resize(900, 900);
        tree_->show();
        tree_->load_groups(result_.groups);
        settle();
    }

    void cleanup() { tree_.reset(); }

    void sections_follow_the_result() {
        QCOMPARE(visible_sections(*tree_),
                 (QStringList{"Developer Caches", "System Junk", "App Leftovers & Logs"}));
        QCOMPARE(target_names(section_at(*tree_, 1)),
                 (QStringList{"User Temp Files", "Crash Dumps", "Prefetch Data"}));
        QCOMPARE(section_at(*tree_, 1).data(TargetListModel::TotalsTextRole).toString(),
                 QStringLiteral("Total: 3.5 KB (3 targets)"));
        QCOMPARE(tree_->empty_message(), nullptr);
        const QModelIndex prefetch = row_at(*tree_, 1, 2);
        QCOMPARE(prefetch.data(TargetListModel::BadgeTextRole).toString(), QStringLiteral(" Caution "));
        QCOMPARE(prefetch.data(TargetListModel::CountTextRole).toString(), QStringLiteral("1 item"));
        QCOMPARE(prefetch.data(TargetListModel::SizeTextRole).toString(), QStringLiteral("512.0 B"));
    }

    void caution_rows_start_unchecked_under_an_unchecked_master() {
        // Only the developer section has no Caution row. Prefetch Data and the orphaned folder
        // each keep their section's master box from being checked.
        const QList<bool> masters{true, false, false};
        for (int i = 0; i < tree_->model()->rowCount(); ++i) {
            const QModelIndex section = section_at(*tree_, i);
            QCOMPARE(check_state(section) == Qt::Checked, masters[i]);
            QCOMPARE(group_of(*tree_, section).checked, check_state(section) == Qt::Checked);
            for (const QModelIndex& row : rows_of(section)) {
                QCOMPARE(check_state(row) == Qt::Checked, target_of(*tree_, row)->safety_level != SafetyLevel::CAUTION);
                QCOMPARE(target_of(*tree_, row)->checked, check_state(row) == Qt::Checked);
            }
        }

        // Ticking the last unticked row ticks the master box.
        const QModelIndex leftovers = section_at(*tree_, 2);
        // The orphan was the only unticked row of its section, so this one click completes it.
        // Unticking Discord Cache then breaks it again, for two reported changes in all.
        click(*tree_, row_at(*tree_, 2, 1));
        QVERIFY(target_of(*tree_, row_at(*tree_, 2, 1))->checked);
        QCOMPARE(check_state(leftovers), Qt::Checked);
        QVERIFY(group_of(*tree_, leftovers).checked);
        click(*tree_, row_at(*tree_, 2, 0));
        QVERIFY(!target_of(*tree_, row_at(*tree_, 2, 0))->checked);
        // Compared with Checked and not with Unchecked, because another row is still ticked and
        // the box may show a partial state.
        QVERIFY(check_state(leftovers) != Qt::Checked);
        QVERIFY(!group_of(*tree_, leftovers).checked);
        QCOMPARE(changes_, 2);
    }

    // Ticks by keyboard: Space toggles the current row, and the section's box and the group's flag
    // follow it both ways. Gradle is the only row touched, so it alone decides the section.
    void last_row_decides_the_master_box() {
        const QModelIndex developer = section_at(*tree_, 0);
        const QModelIndex gradle = row_at(*tree_, 0, 1);
        CategoryListView* list = tree_->view();
        list->setFocus();
        list->setCurrentIndex(gradle);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(!target_of(*tree_, gradle)->checked);
        QVERIFY(check_state(developer) != Qt::Checked);
        QVERIFY(!group_of(*tree_, developer).checked);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(target_of(*tree_, gradle)->checked);
        QCOMPARE(check_state(developer), Qt::Checked);
        QVERIFY(group_of(*tree_, developer).checked);
        QCOMPARE(changes_, 2);
    }

    void master_box_reaches_hidden_rows() {
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("temp"));
        settle();
        const QModelIndex system = section_of(*tree_, CategoryType::SYSTEM_JUNK);
        QCOMPARE(target_names(system), QStringList{"User Temp Files"});
        // A reference into the loaded group, so the checks below see each click's effect,
        // including on the two rows the search hides.
        const CategoryGroup& group = group_of(*tree_, system);

        // The Caution row left the box unticked: the first click ticks every row.
        click(*tree_, system);
        QCOMPARE(changes_, 1);
        QVERIFY(group.checked);
        QCOMPARE(group.targets.size(), std::size_t{3});
        for (const TargetPtr& target : group.targets) {
            QVERIFY(target->checked);
        }
        click(*tree_, system);
        for (const TargetPtr& target : group.targets) {
            QVERIFY(!target->checked);
        }
        QCOMPARE(changes_, 2);
    }

    void presets_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<QList<bool>>("masters");
        // "local" shows npm, User Temp, Crash Dumps and the orphan (places 0, 2, 3, 6); before it,
        // Gradle (1) was unticked and Prefetch (4) ticked, and the search hides both.
        QTest::newRow("select all") << "Select All" << QList<bool>{true, false, true, true, true, true, true}
                                    << QList<bool>{false, true, true};
        // Prefetch and Discord Cache stay ticked because the search hides them. Each is alone in
        // its section by then, so no section counts as fully ticked.
        QTest::newRow("deselect all") << "Deselect All" << QList<bool>{false, false, false, false, true, true, false}
                                      << QList<bool>{false, false, false};
        // The orphan matches the search but is a Caution target, so it stays unticked and holds
        // back its section. System Junk is complete only because Prefetch was ticked by hand
        // beforehand.
        QTest::newRow("safe and recommended") << "Safe & Recommended Only"
                                              << QList<bool>{true, false, true, true, true, true, false}
                                              << QList<bool>{false, true, false};
    }

    void presets() {
        QFETCH(QString, preset);
        QFETCH(QList<bool>, checked);
        QFETCH(QList<bool>, masters);
        // Sets up two hidden rows against their defaults, Gradle off and Prefetch on, so a preset
        // that reached them would be noticed. The count is reset afterwards to leave these clicks
        // out.
        click(*tree_, row_at(*tree_, 0, 1));
        click(*tree_, row_at(*tree_, 1, 2));
        changes_ = 0;
        // Presets act on the rows the search shows and leave alone those it hides.
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("local"));
        settle();
        for (QPushButton* button : {tree_->btn_select_all(), tree_->btn_deselect_all(), tree_->btn_recommended_only()}) {
            if (test::shown_text(button) == preset) {
                button->click();
            }
        }
        for (const QModelIndex& row : shown_rows(*tree_)) {
            QCOMPARE(check_state(row) == Qt::Checked, target_of(*tree_, row)->checked);
        }
        QList<bool> actual_checked;
        QList<bool> group_flags;
        // Walks the result itself and not the view, which gives all seven targets in the order of
        // the test data whatever the search hides.
        for (const auto& [category, group] : result_.groups) {
            group_flags << group.checked;
            for (const TargetPtr& target : group.targets) {
                actual_checked << target->checked;
            }
        }
        QCOMPARE(actual_checked, checked);
        QCOMPARE(group_flags, masters);
        // The boxes of the sections the search hid tell the same once they are back.
        QTest::keyClick(tree_->search_entry(), Qt::Key_Escape);
        settle();
        QList<bool> actual_masters;
        for (const QModelIndex& section : sections(*tree_)) {
            actual_masters << (check_state(section) == Qt::Checked);
        }
        QCOMPARE(actual_masters, masters);
        // One change for the whole preset, however many rows and sections it ticks.
        QCOMPARE(changes_, 1);
    }

    void a_section_ticks_from_its_box_only() {
        const QModelIndex developer = section_at(*tree_, 0);
        const QRect bar = tree_->view()->visualRect(developer);
        // The middle of the bar lies away from the box, so this click must change nothing. The
        // click() helper used below aims at the box.
        QTest::mouseClick(tree_->view()->viewport(), Qt::LeftButton, Qt::NoModifier, bar.center());
        QCOMPARE(changes_, 0);
        QCOMPARE(check_state(developer), Qt::Checked);
        click(*tree_, developer);
        QCOMPARE(check_state(developer), Qt::Unchecked);
        QCOMPARE(changes_, 1);
    }

    void the_mouse_lights_the_box_it_would_tick() {
        // Mouse moves reach the list reliably only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
        CategoryListView* list = tree_->view();
        QWidget* viewport = list->viewport();
        const QModelIndex header = section_at(*tree_, 0);
        const QModelIndex row = row_at(*tree_, 0, 0);
        // A corner of each ticked box, which the tick leaves in the box's fill.
        const QRect row_rect = list->visualRect(row);
        // The header's point comes from check_rect(), but the row's is worked out from fixed
        // offsets. Changing the row layout therefore means changing this sum: in a row 40 high the
        // vertical part is (40 - 18) / 2 + 3 = 14.
        const QPoint row_box = row_rect.topLeft() + QPoint(10 + 3 + 3, (row_rect.height() - 18) / 2 + 3);
        const QPoint header_box = list->check_rect(header).topLeft() + QPoint(2 + 3, 2 + 3);
        // Grabs the viewport afresh at each call, so the colour reflects the latest mouse move.
        const auto fill_at = [&](const QPoint& point) { return viewport->grab().toImage().pixelColor(point); };
        const QColor plain(Theme::PRIMARY);
        const QColor lit(Theme::PRIMARY_HOVER);

        // Anywhere on a row lights its box.
        QTest::mouseMove(viewport, row_rect.center() + QPoint(200, 0));
        QCOMPARE(fill_at(row_box), lit);
        QCOMPARE(fill_at(header_box), plain);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        // A section's bar does not, but its box does.
        QTest::mouseMove(viewport, list->visualRect(header).center());
        QCOMPARE(fill_at(row_box), plain);
        QCOMPARE(fill_at(header_box), plain);
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(viewport, list->check_rect(header).center());
        QCOMPARE(fill_at(header_box), lit);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    }

    void the_keyboard_scrolls_to_the_item_it_moves_to() {
        // Makes the view too short for all the items, so that End and Home have to scroll.
        tree_->resize(900, 260);
        settle();
        CategoryListView* list = tree_->view();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        const QModelIndex last = row_at(*tree_, 2, 1);
        QCOMPARE(list->currentIndex(), last);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(last)));
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentIndex(), section_at(*tree_, 0));
        // Checks the box and not the whole bar, as the box is the part that must be within reach.
        QVERIFY(list->viewport()->rect().contains(list->check_rect(section_at(*tree_, 0))));
        // Moving the current item must not tick anything.
        QCOMPARE(changes_, 0);
    }

    void the_tab_stop_stays_on_its_item_through_a_search() {
        QCOMPARE(tree_->tab_stop(), section_at(*tree_, 0));
        const QModelIndex crash_dumps = row_at(*tree_, 1, 1);
        // The target is kept, not the index: a search changes the rows, and a plain model index
        // does not follow them. The pointer names the same item before, during and after.
        const TargetPtr crash = target_of(*tree_, crash_dumps);
        tree_->view()->setCurrentIndex(crash_dumps);
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("crash"));
        QCOMPARE(visible_rows(*tree_), QStringList{"Crash Dumps"});
        QCOMPARE(target_of(*tree_, tree_->tab_stop()), crash);
        QTest::keyClick(tree_->search_entry(), Qt::Key_Escape);
        QCOMPARE(target_of(*tree_, tree_->tab_stop()), crash);
        // Hidden by the search, it gives way to the first item shown.
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("npm"));
        // Crash Dumps does not match "npm", so the stop moves to the Developer Caches header, the
        // first item left.
        QCOMPARE(tree_->tab_stop(), section_at(*tree_, 0));
    }

    void search_hides_sections_and_brings_them_back_in_order() {
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("npm"));
        settle();
        QCOMPARE(visible_sections(*tree_), QStringList{"Developer Caches"});
        QCOMPARE(visible_rows(*tree_), QStringList{"npm Package Cache"});

        QTest::keyClick(tree_->search_entry(), Qt::Key_Escape);
        settle();
        QCOMPARE(visible_sections(*tree_),
                 (QStringList{"Developer Caches", "System Junk", "App Leftovers & Logs"}));
        QCOMPARE(visible_rows(*tree_), (QStringList{"npm Package Cache", "Gradle Build Caches", "User Temp Files",
                                                    "Crash Dumps", "Prefetch Data", "Discord Cache",
                                                    "Orphaned: OldTool"}));
        // Hiding and showing items is not a change of selection, so the callback stays silent.
        QCOMPARE(changes_, 0);
    }

    // The first two rows match nothing but a path: "dmp" is found in app.dmp and "roaming" in
    // Discord's folder. The spaces around "prefetch" must be trimmed, since no name or path
    // contains them.
    void search_matches_name_or_path_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("extension in the path only") << "dmp" << QStringList{"Crash Dumps"};
        QTest::newRow("folder in the path only") << "roaming" << QStringList{"Discord Cache"};
        QTest::newRow("any case") << "GRADLE" << QStringList{"Gradle Build Caches"};
        QTest::newRow("surrounding spaces") << "  prefetch " << QStringList{"Prefetch Data"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void search_matches_name_or_path() {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QTest::keyClicks(tree_->search_entry(), typed);
        settle();
        QCOMPARE(visible_rows(*tree_), rows);
    }

    void a_new_result_starts_at_the_top() {
        tree_->resize(900, 260);
        settle();
        QScrollBar* bar = tree_->view()->verticalScrollBar();
        bar->setValue(100);
        QCOMPARE(bar->value(), 100);
        // Every path begins with "C:", so this search still shows all seven targets. The list
        // keeps its length, and a jump in the scroll position could not be blamed on a shorter
        // list.
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("c"));
        QCOMPARE(bar->value(), 100);
        ScanResult again = mixed_result();
        tree_->load_groups(again.groups);
        settle();
        // The old position of 100 must not carry over to the new result.
        QCOMPARE(bar->value(), 0);
        // Moved only after the new groups are loaded, so the old targets live until the tab has
        // let go of them. Moving a std::map hands over its nodes, and references to the groups
        // inside stay valid.
        result_ = std::move(again);
    }

    void loading_replaces_the_whole_list() {
        std::map<CategoryType, CategoryGroup> nothing;
        tree_->load_groups(nothing);
        settle();
        QCOMPARE(tree_->model()->rowCount(), 0);
        // The message exists only while there is nothing to list; with results loaded the accessor
        // returns null.
        QVERIFY(tree_->empty_message() != nullptr);
        QVERIFY(tree_->empty_message()->isVisible());
        QCOMPARE(tree_->empty_message()->text(),
                 QStringLiteral("Click 'Scan System' to analyze system junk, developer caches, and browser storage."));

        // Typed while the list is empty, so the filter has to be remembered and applied to the
        // groups loaded next.
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("npm"));
        ScanResult again = mixed_result();
        tree_->load_groups(again.groups);
        settle();
        QCOMPARE(tree_->empty_message(), nullptr);
        // Searches the child widgets as well: a null accessor alone would not show that the label
        // itself is gone.
        const auto labels = tree_->findChildren<QLabel*>();
        QVERIFY(std::none_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text().startsWith(QStringLiteral("Click 'Scan System'"));
        }));
        // The search typed before keeps to its rows in the new list.
        QCOMPARE(visible_rows(*tree_), QStringList{"npm Package Cache"});
        result_ = std::move(again);
    }

private:
    // Declared before the tab, so it is destroyed after it: members go in reverse order, and the
    // tab refers to these groups.
    ScanResult result_;
    // Changes the tab has reported since init(), or since a test last reset the count.
    int changes_ = 0;
    std::unique_ptr<CleanerTab> tree_;
};

QTEST_MAIN(CleanerTabTest)
#include "cleaner_tab_test.moc"
