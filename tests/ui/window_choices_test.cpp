#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

#include "support/fake_engine.h"
#include "support/tree_items.h"
#include "support/window_fixture.h"
#include "ui/app.h"
#include "ui/display_text.h"
#include "ui/theme.h"
#include "ui/tools/fixture_scan.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/boost_tab.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"

using namespace sorvanta;
using namespace sorvanta::ui;

namespace {

// The sample result's Safe and Recommended targets the user is said to keep.
const QStringList KEPT{"npm Package Cache", "NVIDIA DirectX Shader Cache"};

TargetPtr named(const SorvantaApp& app, const QString& name) {
    for (const TargetPtr& target : app.last_scan_result()->all_targets()) {
        if (QString::fromStdString(target->name) == name) {
            return target;
        }
    }
    return nullptr;
}

QStringList names_of(const TargetList& targets) {
    QStringList names;
    for (const TargetPtr& target : targets) {
        names << QString::fromStdString(target->name);
    }
    return names;
}

}  // namespace

// What the user ticks and unticks holds for the whole session, over the fake engine, whose every
// scan returns new targets with the same ids.
class WindowChoicesTest : public QObject, private test::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() { new_engine(); }

    void cleanup() { close_window(); }

    void unticked_stays_unticked_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the rescan after a clean") << "clean";
        QTest::newRow("Scan System") << "scan";
        QTest::newRow("another age and back") << "age";
    }

    void unticked_stays_unticked() {
        QFETCH(QString, how);
        start_scanned_app();
        for (const QString& name : KEPT) {
            test::click(*app_->tree_widget(), test::row_of(*app_->tree_widget(), named(*app_, name)));
        }
        const TargetPtr before = named(*app_, KEPT.front());
        if (how == QStringLiteral("clean")) {
            clean();
        } else if (how == QStringLiteral("scan")) {
            app_->header()->btn_scan()->click();
            wait_for_scans(2);
        } else {
            app_->tree_widget()->age_filter()->setCurrentIndex(2);
            wait_for_scans(2);
            app_->tree_widget()->age_filter()->setCurrentIndex(0);
            wait_for_scans(3);
        }
        // A new result, with new targets, and the user's marks on them.
        QVERIFY(named(*app_, KEPT.front()) != before);
        for (const QString& name : KEPT) {
            QVERIFY2(!named(*app_, name)->checked, qPrintable(name));
            QCOMPARE(test::check_state(test::row_of(*app_->tree_widget(), named(*app_, name))), Qt::Unchecked);
        }
        // Every other mark is as the scan set it: Caution alone unticked.
        for (const TargetPtr& target : app_->last_scan_result()->all_targets()) {
            if (!KEPT.contains(QString::fromStdString(target->name))) {
                QCOMPARE(target->checked, target->safety_level != SafetyLevel::CAUTION);
            }
        }

        // The next clean takes everything else and leaves what the user kept.
        const std::size_t cleans = engine_->clean_calls().size();
        clean();
        const TargetList taken = engine_->clean_calls()[cleans].targets;
        QCOMPARE(taken.size(), std::size_t{10});
        for (const QString& name : KEPT) {
            QVERIFY(!names_of(taken).contains(name));
        }
        QVERIFY(!named(*app_, KEPT.front())->checked);
    }

    void a_target_seen_first_starts_as_its_safety_says() {
        int scan = 0;
        engine_->scan_result = [&scan] {
            ScanResult result = fixture::sample_scan_result();
            if (scan++ > 0) {
                for (const auto& [id, safety] : {std::pair{"new_safe", SafetyLevel::SAFE},
                                                 std::pair{"new_caution", SafetyLevel::CAUTION}}) {
                    result.groups[CategoryType::SYSTEM_JUNK].targets.push_back(
                        make_target(id, id, std::string("C:\\new\\") + id, 10, CategoryType::SYSTEM_JUNK, safety, "d"));
                }
            }
            return result;
        };
        start_scanned_app();
        // The user ticks a Caution target and unticks a Safe one.
        test::click(*app_->tree_widget(), test::row_of(*app_->tree_widget(), named(*app_, "Prefetch Data")));
        test::click(*app_->tree_widget(), test::row_of(*app_->tree_widget(), named(*app_, "Crash Dumps")));
        app_->header()->btn_scan()->click();
        wait_for_scans(2);
        QVERIFY(named(*app_, "Prefetch Data")->checked);
        QVERIFY(!named(*app_, "Crash Dumps")->checked);
        QVERIFY(named(*app_, "new_safe")->checked);
        QVERIFY(!named(*app_, "new_caution")->checked);
        QVERIFY(!named(*app_, "Orphaned: RetroLauncher")->checked);
        // The card counts the marks the rows show.
        QCOMPARE(app_->card_selected()->lbl_value()->text(), size_text(app_->last_scan_result()->selected_size_bytes()));
    }

    void a_search_keeps_the_marks_it_hides_and_survives_a_rescan() {
        start_scanned_app();
        CleanerTab& tree = *app_->tree_widget();
        QTest::keyClicks(tree.search_entry(), QStringLiteral("cache"));
        QCOMPARE(test::shown_rows(tree).size(), 7);
        tree.btn_deselect_all()->click();
        // What the search hid kept its mark: the temporary folders, the dumps, the updates.
        QVERIFY(named(*app_, "Windows Temp Files")->checked);
        QVERIFY(named(*app_, "Crash Dumps")->checked);
        QVERIFY(!named(*app_, "npm Package Cache")->checked);
        QVERIFY(tree.btn_deselect_all()->toolTip().contains(QStringLiteral("the search shows")));

        app_->header()->btn_scan()->click();
        wait_for_scans(2);
        // The rescan shows the search's rows, with the marks the preset gave them.
        QCOMPARE(test::shown_rows(tree).size(), 7);
        for (const QModelIndex& row : test::shown_rows(tree)) {
            QCOMPARE(test::check_state(row), Qt::Unchecked);
        }
        QTest::keyClick(tree.search_entry(), Qt::Key_Escape);
        QCOMPARE(test::shown_rows(tree).size(), 15);
        QVERIFY(named(*app_, "Windows Temp Files")->checked);
    }

    void a_search_with_no_match_says_so() {
        start_scanned_app();
        CleanerTab& tree = *app_->tree_widget();
        QVERIFY(!tree.no_match_message()->isVisible());
        QTest::keyClicks(tree.search_entry(), QStringLiteral("zzzq"));
        QCOMPARE(tree.model()->rowCount(), 0);
        QVERIFY(tree.no_match_message()->isVisible());
        QCOMPARE(tree.no_match_message()->text(), QStringLiteral("No targets match “zzzq”"));
        QVERIFY(!tree.view()->isVisible());
        QTest::keyClick(tree.search_entry(), Qt::Key_Backspace);
        QCOMPARE(tree.no_match_message()->text(), QStringLiteral("No targets match “zzz”"));
        QTest::keyClick(tree.search_entry(), Qt::Key_Escape);
        QVERIFY(!tree.no_match_message()->isVisible());
        QVERIFY(tree.view()->isVisible());
    }

    void one_of_a_kind_is_counted_in_the_singular() {
        engine_->scan_result = [] {
            ScanResult result;
            TargetPtr dumps = make_target("dumps", "Crash Dumps", "C:\\d", 1024, CategoryType::SYSTEM_JUNK,
                                          SafetyLevel::SAFE, "d");
            result.groups[CategoryType::SYSTEM_JUNK] = {CategoryType::SYSTEM_JUNK, {dumps}};
            return result;
        };
        start_scanned_app();
        QCOMPARE(app_->card_scanned()->lbl_sub()->text(), QStringLiteral("1 total target found in 0.0s"));
        QCOMPARE(app_->card_selected()->lbl_sub()->text(), QStringLiteral("1 target selected for purge"));
        const QModelIndex section = test::section_at(*app_->tree_widget(), 0);
        QCOMPARE(section.data(TargetListModel::TotalsTextRole).toString(), QStringLiteral("Total: 1.0 KB (1 target)"));
        QCOMPARE(test::row_at(*app_->tree_widget(), 0, 0).data(TargetListModel::CountTextRole).toString(),
                 QStringLiteral("1 item"));
        app_->on_clean_click();
        QVERIFY(newest<CleanConfirmationModal>()->lbl_summary()->text().startsWith(
            QStringLiteral("You have selected 1 target for cleanup.")));
    }

    // "(Includes custom app leftover folders selected by you)" only for leftovers the user ticked.
    void the_leftover_note_follows_the_users_own_ticks() {
        engine_->scan_result = [] {
            ScanResult result = fixture::sample_scan_result();
            TargetPtr rule = make_target("rule_tool_1", "Tool Logs", "C:\\Users\\Demo\\AppData\\Local\\Tool\\logs", 10,
                                         CategoryType::APP_LEFTOVERS, SafetyLevel::RECOMMENDED, "d");
            rule->named_by_rule = true;
            result.groups[CategoryType::APP_LEFTOVERS].targets.push_back(rule);
            return result;
        };
        start_scanned_app();
        const QString note = QStringLiteral("(Includes custom app leftover folders selected by you).");
        const auto note_shown = [&] {
            app_->on_clean_click();
            CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
            const bool shown = confirm->lbl_summary()->text().endsWith(note);
            confirm->btn_cancel()->click();
            return shown;
        };
        // The rule's folder is ticked, but by the scan.
        QVERIFY(named(*app_, "Tool Logs")->checked);
        QVERIFY(!note_shown());
        CleanerTab& tree = *app_->tree_widget();
        test::click(tree, test::row_of(tree, named(*app_, "Tool Logs")));
        test::click(tree, test::row_of(tree, named(*app_, "Tool Logs")));
        QVERIFY(note_shown());
        test::click(tree, test::row_of(tree, named(*app_, "Tool Logs")));
        test::click(tree, test::row_of(tree, named(*app_, "Orphaned: RetroLauncher")));
        QVERIFY(note_shown());
    }

    void a_boost_that_clears_listed_shader_caches_measures_them_again_data() {
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<int>("scans");
        QTest::newRow("a listed cache") << R"(C:\Users\Demo\AppData\Local\NVIDIA\DXCache)" << 2;
        QTest::newRow("a cache the list does not show") << R"(C:\Users\Demo\AppData\Local\D3DSCache)" << 1;
    }

    void a_boost_that_clears_listed_shader_caches_measures_them_again() {
        QFETCH(QString, cleared);
        QFETCH(int, scans);
        DesktopServices services = test::fake_services(engine_);
        services.boost = [path = cleared.toStdString()] {
            BoostResult result;
            result.gpu_freed_bytes = 640;
            result.cleared_caches = {path};
            return result;
        };
        app_ = std::make_unique<SorvantaApp>(std::move(services));
        app_->show();
        QTRY_VERIFY(app_->last_scan_result().has_value());
        app_->boost_tab()->on_boost_click();
        QTRY_VERIFY(app_->boost_tab()->btn_boost()->isEnabled());
        QTRY_VERIFY(app_->header()->btn_scan()->isEnabled());
        QTest::qWait(50);
        QCOMPARE(engine_->scans.load(), scans);
    }

private:
    void wait_for_scans(int count) {
        QTRY_COMPARE(engine_->scans.load(), count);
        QTRY_VERIFY(app_->header()->btn_scan()->isEnabled());
    }

    void clean() {
        const int scans = engine_->scans.load();
        app_->header()->btn_clean()->click();
        newest<CleanConfirmationModal>()->btn_delete()->click();
        wait_for_scans(scans + 1);
    }
};

QTEST_MAIN(WindowChoicesTest)
#include "window_choices_test.moc"
