#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "support/fake_engine.h"
#include "ui/theme.h"
#include "ui/widgets/category_group.h"
#include "ui/widgets/category_tree.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/target_row.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using sorvanta::ui::test::fake_target;

namespace {

// Two developer caches, three system entries (one Caution), and app leftovers holding an
// orphaned folder (Caution); the Caution targets start unchecked, as a scan files them.
ScanResult mixed_result() {
    ScanResult result;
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

QStringList target_names(const CategoryGroupWidget* section) {
    QStringList names;
    for (const TargetRowItem* row : section->rows()) {
        names << QString::fromStdString(row->target()->name);
    }
    return names;
}

QStringList visible_sections(const CategoryTreeWidget& tree) {
    QStringList names;
    int last_y = -1;
    for (const CategoryGroupWidget* section : tree.group_widgets()) {
        if (section->isVisible()) {
            // Shown sections keep the order of the result from top to bottom.
            if (section->y() <= last_y) {
                return {QStringLiteral("out of order")};
            }
            last_y = section->y();
            names << QString::fromUtf8(to_string(section->group().category).data());
        }
    }
    return names;
}

QStringList visible_rows(const CategoryTreeWidget& tree) {
    QStringList names;
    for (const CategoryGroupWidget* section : tree.group_widgets()) {
        for (const TargetRowItem* row : section->rows()) {
            if (row->isVisible()) {
                names << QString::fromStdString(row->target()->name);
            }
        }
    }
    return names;
}

void settle() {
    for (int pass = 0; pass < 6; ++pass) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

class CategoryTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() {
        result_ = mixed_result();
        changes_ = 0;
        tree_ = std::make_unique<CategoryTreeWidget>(nullptr, [this] { ++changes_; });
        tree_->resize(900, 900);
        tree_->show();
        tree_->load_groups(result_.groups);
        settle();
    }

    void cleanup() { tree_.reset(); }

    void sections_follow_the_result() {
        QCOMPARE(visible_sections(*tree_),
                 (QStringList{"Developer Caches", "System Junk", "App Leftovers & Logs"}));
        QCOMPARE(target_names(tree_->group_widgets()[1]),
                 (QStringList{"User Temp Files", "Crash Dumps", "Prefetch Data"}));
        QCOMPARE(tree_->group_widgets()[1]->totals_label()->text(), QStringLiteral("Total: 3.5 KB (3 targets)"));
        QCOMPARE(tree_->empty_message(), nullptr);
        const TargetRowItem* prefetch = tree_->group_widgets()[1]->rows()[2];
        QCOMPARE(prefetch->badge_text(), QStringLiteral(" Caution "));
        QCOMPARE(prefetch->count_text(), QStringLiteral("1 items"));
        QCOMPARE(prefetch->size_text(), QStringLiteral("512.0 B"));
    }

    void caution_rows_start_unchecked_under_an_unchecked_master() {
        const QList<bool> masters{true, false, false};
        for (std::size_t i = 0; i < tree_->group_widgets().size(); ++i) {
            const CategoryGroupWidget* section = tree_->group_widgets()[i];
            QCOMPARE(section->master_chk_var(), masters[static_cast<qsizetype>(i)]);
            QCOMPARE(section->group().checked, section->master_chk_var());
            for (const TargetRowItem* row : section->rows()) {
                QCOMPARE(row->is_checked(), row->target()->safety_level != SafetyLevel::CAUTION);
                QCOMPARE(row->target()->checked, row->is_checked());
            }
        }

        // Ticking the last unticked row ticks the master box.
        CategoryGroupWidget* leftovers = tree_->group_widgets()[2];
        QTest::mouseClick(leftovers->rows()[1], Qt::LeftButton);
        QVERIFY(leftovers->rows()[1]->target()->checked);
        QVERIFY(leftovers->master_chk_var());
        QVERIFY(leftovers->group().checked);
        QTest::mouseClick(leftovers->rows()[0], Qt::LeftButton);
        QVERIFY(!leftovers->rows()[0]->target()->checked);
        QVERIFY(!leftovers->master_chk_var());
        QVERIFY(!leftovers->group().checked);
        QCOMPARE(changes_, 2);
    }

    void last_row_decides_the_master_box() {
        CategoryGroupWidget* developer = tree_->group_widgets()[0];
        TargetRowItem* gradle = developer->rows()[1];
        gradle->setFocus();
        QTest::keyClick(gradle, Qt::Key_Space);
        QVERIFY(!gradle->target()->checked);
        QVERIFY(!developer->master_chk_var());
        QVERIFY(!developer->group().checked);
        QTest::keyClick(gradle, Qt::Key_Space);
        QVERIFY(gradle->target()->checked);
        QVERIFY(developer->master_chk_var());
        QVERIFY(developer->group().checked);
        QCOMPARE(changes_, 2);
    }

    void master_box_reaches_hidden_rows() {
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("temp"));
        settle();
        CategoryGroupWidget* system = tree_->group_widgets()[1];
        QVERIFY(!system->rows()[1]->isVisible());

        // The Caution row left the box unticked: the first click ticks every row.
        QTest::mouseClick(system->master_check(), Qt::LeftButton);
        QCOMPARE(changes_, 1);
        QVERIFY(system->group().checked);
        for (const TargetRowItem* row : system->rows()) {
            QVERIFY(row->is_checked());
            QVERIFY(row->target()->checked);
        }
        QTest::mouseClick(system->master_check(), Qt::LeftButton);
        for (const TargetRowItem* row : system->rows()) {
            QVERIFY(!row->target()->checked);
        }
        QCOMPARE(changes_, 2);
    }

    void presets_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<QList<bool>>("masters");
        QTest::newRow("select all") << "Select All" << QList<bool>{true, true, true, true, true, true, true}
                                    << QList<bool>{true, true, true};
        QTest::newRow("deselect all") << "Deselect All" << QList<bool>{false, false, false, false, false, false, false}
                                      << QList<bool>{false, false, false};
        QTest::newRow("safe and recommended") << "Safe & Recommended Only"
                                              << QList<bool>{true, true, true, true, false, true, false}
                                              << QList<bool>{true, false, false};
    }

    void presets() {
        QFETCH(QString, preset);
        QFETCH(QList<bool>, checked);
        QFETCH(QList<bool>, masters);
        // Presets reach rows the search has hidden.
        QTest::keyClicks(tree_->search_entry(), QStringLiteral("cache"));
        settle();
        for (QPushButton* button : {tree_->btn_select_all(), tree_->btn_deselect_all(), tree_->btn_recommended_only()}) {
            if (test::shown_text(button) == preset) {
                button->click();
            }
        }
        QList<bool> actual_checked;
        QList<bool> actual_masters;
        for (const CategoryGroupWidget* section : tree_->group_widgets()) {
            actual_masters << section->master_chk_var();
            QCOMPARE(section->group().checked, section->master_chk_var());
            for (const TargetRowItem* row : section->rows()) {
                QCOMPARE(row->is_checked(), row->target()->checked);
                actual_checked << row->target()->checked;
            }
        }
        QCOMPARE(actual_checked, checked);
        QCOMPARE(actual_masters, masters);
        QCOMPARE(changes_, 3);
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
        QCOMPARE(changes_, 0);
    }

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

    void loading_replaces_the_whole_list() {
        std::map<CategoryType, CategoryGroup> nothing;
        tree_->load_groups(nothing);
        settle();
        QVERIFY(tree_->group_widgets().empty());
        QVERIFY(tree_->empty_message() != nullptr);
        QVERIFY(tree_->empty_message()->isVisible());
        QCOMPARE(tree_->empty_message()->text(),
                 QStringLiteral("Click 'Scan System' to analyze system junk, developer caches, and browser storage."));

        QTest::keyClicks(tree_->search_entry(), QStringLiteral("npm"));
        ScanResult again = mixed_result();
        tree_->load_groups(again.groups);
        settle();
        QCOMPARE(tree_->empty_message(), nullptr);
        const auto labels = tree_->findChildren<QLabel*>();
        QVERIFY(std::none_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text().startsWith(QStringLiteral("Click 'Scan System'"));
        }));
        // The search text waits for the next key before it applies to the new rows.
        QCOMPARE(visible_rows(*tree_).size(), 7);
        result_ = std::move(again);
    }

private:
    ScanResult result_;
    int changes_ = 0;
    std::unique_ptr<CategoryTreeWidget> tree_;
};

QTEST_MAIN(CategoryTreeTest)
#include "category_tree_test.moc"
