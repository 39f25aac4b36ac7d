// The window over the real services (services.cpp and the engine over this machine's picture),
// with the picture's standard folders in a fake Windows profile: the age filter must reach the
// real scan and the Recycle Bin choice the real clean.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "support/fake_engine.h"
#include "support/fixture.h"
#include "support/tree_items.h"
#include "ui/app.h"
#include "ui/background.h"
#include "ui/display_text.h"
#include "ui/theme.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"

using namespace sorvanta;
using namespace sorvanta::ui;
namespace core_test = sorvanta::test;
namespace fs = std::filesystem;

namespace {

constexpr int SCAN_TIMEOUT_MS = 60000;

void write_aged(const fs::path& path, std::uintmax_t size, std::chrono::hours age) {
    core_test::write_file(path, size);
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

TargetPtr target_at(const SorvantaApp& app, const fs::path& path) {
    for (const TargetPtr& target : app.last_scan_result()->all_targets()) {
        if (target->path == path) {
            return target;
        }
    }
    return nullptr;
}

bool any_file_named(const fs::path& folder, const fs::path& name) {
    if (!fs::exists(folder)) {
        return false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

class SystemServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void the_age_reaches_the_scan_and_the_recycle_bin_choice_the_clean_data() {
        QTest::addColumn<bool>("recycle");
        QTest::newRow("deleted") << false;
        QTest::newRow("to the Recycle Bin") << true;
    }

    void the_age_reaches_the_scan_and_the_recycle_bin_choice_the_clean() {
        QFETCH(bool, recycle);
        using namespace std::chrono_literals;
        const core_test::TempDir dir;
        const core_test::FakeProfile fake(dir.path());
        // Where the Trash of a POSIX build is: inside the test's folder.
        const core_test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
        const fs::path npm = fake.local / "npm-cache";
        write_aged(npm / "old.bin", 3000, 30 * 24h);
        write_aged(npm / "new.bin", 1000, 2 * 24h);
        const fs::path cypress = fake.local / "Cypress" / "Cache";
        write_aged(cypress / "13.0.0" / "Cypress.zip", 500, 30 * 24h);

        auto app = std::make_unique<SorvantaApp>();
        app->show();
        QTRY_VERIFY_WITH_TIMEOUT(app->last_scan_result().has_value(), SCAN_TIMEOUT_MS);
        QVERIFY(target_at(*app, npm));
        QCOMPARE(target_at(*app, npm)->size_bytes, 4000);
        QVERIFY(target_at(*app, npm)->filter == nullptr);

        app->tree_widget()->age_filter()->setCurrentIndex(2);
        QTRY_VERIFY_WITH_TIMEOUT(app->header()->btn_scan()->isEnabled(), SCAN_TIMEOUT_MS);
        const TargetPtr npm_target = target_at(*app, npm);
        const TargetPtr cypress_target = target_at(*app, cypress);
        QVERIFY(npm_target && cypress_target);
        QCOMPARE(npm_target->size_bytes, 3000);
        QVERIFY(npm_target->filter != nullptr);
        QCOMPARE(npm_target->filter->older_than(), std::optional<std::chrono::seconds>(7 * 24h));
        QCOMPARE(cypress_target->safety_level, SafetyLevel::RECOMMENDED);

        // Only the two planted targets are cleaned, whatever else the picture offers.
        app->tree_widget()->btn_deselect_all()->click();
        for (const TargetPtr& planted : {npm_target, cypress_target}) {
            const QModelIndex row = ui::test::row_of(*app->tree_widget(), planted);
            QVERIFY(row.isValid());
            ui::test::click(*app->tree_widget(), row);
        }
        QCOMPARE(app->get_selected_targets().size(), std::size_t{2});
        app->header()->btn_clean()->click();
        auto* confirm = app->findChild<CleanConfirmationModal*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(confirm);
        if (recycle) {
            QTest::mouseClick(confirm->recycle_check(), Qt::LeftButton);
        }
        confirm->btn_delete()->click();
        QTRY_VERIFY(app->findChild<CleanProgressModal*>(QString(), Qt::FindDirectChildrenOnly));
        auto* progress = app->findChild<CleanProgressModal*>(QString(), Qt::FindDirectChildrenOnly);
        QTRY_COMPARE_WITH_TIMEOUT(progress->btn_close()->text(), QStringLiteral("Done"), SCAN_TIMEOUT_MS);
        const QStringList log = ui::test::log_lines(progress->log_box());

        QVERIFY(log.contains("Kept 1 item changed in the last 7 days: " + QString::fromStdString(npm_target->name)));
        QVERIFY(fs::exists(npm / "new.bin"));
        QVERIFY(!fs::exists(npm / "old.bin"));
        // One line for the target, telling what happened to it: recycled, or deleted.
        const QString cypress_name = QString::fromStdString(cypress_target->name) + QStringLiteral(" (");
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^\\[(CLEAN|RECYCLED)\\] ") +
                                               QRegularExpression::escape(cypress_name)))
                     .size(),
                 1);
        QCOMPARE(log.filter(QStringLiteral("[RECYCLED] ") + cypress_name).size(), recycle ? 1 : 0);
        QVERIFY(!fs::exists(cypress / "13.0.0"));
        QCOMPARE(any_file_named(dir / "data" / "Trash", "Cypress.zip"), recycle);

        // The clean's rescan ends before the fixture goes.
        QTRY_VERIFY_WITH_TIMEOUT(app->header()->btn_scan()->isEnabled(), SCAN_TIMEOUT_MS);
        app.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!background_work_running(), SCAN_TIMEOUT_MS);
    }

    // A winapp2.ini where the window looks for one: what its detected junk entries name is
    // offered beside the built-in rows, and an entry about settings is not.
    void cleaning_rules_beside_the_program_are_offered() {
        const core_test::TempDir dir;
        const core_test::FakeProfile fake(dir.path());
        core_test::write_file(fake.local / "WindowRuleApp" / "Cache" / "blob.bin", 2500);
        core_test::write_file(fake.local / "WindowRuleApp" / "settings.json", 40);
        const fs::path rules = dir / "program" / "winapp2.ini";
        fs::create_directories(rules.parent_path());
        std::ofstream(rules) << "[Window Rule App Cache *]\nDetectFile=%LocalAppData%\\WindowRuleApp\n"
                                "FileKey1=%LocalAppData%\\WindowRuleApp\\Cache|*.*|RECURSE\n"
                                "[Window Rule App Settings *]\nFileKey1=%LocalAppData%\\WindowRuleApp|*.*\n";

        auto app = std::make_unique<SorvantaApp>(system_services(rules));
        app->show();
        QTRY_VERIFY_WITH_TIMEOUT(app->last_scan_result().has_value(), SCAN_TIMEOUT_MS);
        const TargetPtr cache = target_at(*app, fake.local / "WindowRuleApp" / "Cache");
        QVERIFY(cache);
        QCOMPARE(cache->size_bytes, 2500);
        QVERIFY(cache->name.starts_with("Window Rule App Cache"));
        QVERIFY(!target_at(*app, fake.local / "WindowRuleApp"));
        app.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!background_work_running(), SCAN_TIMEOUT_MS);
    }

    // A winapp2.ini that is hardly a rules file: the window tells its first skipped lines, as the
    // terminal does, and counts the rest.
    void a_rules_file_of_many_bad_lines_tells_the_first_and_counts_the_rest() {
        const core_test::TempDir dir;
        const core_test::FakeProfile fake(dir.path());
        const fs::path rules = dir / "program" / "winapp2.ini";
        fs::create_directories(rules.parent_path());
        {
            std::ofstream out(rules);
            for (int line = 0; line < 23; ++line) {
                out << "FileKey1=%Temp%|*.tmp\n";
            }
        }
        std::ostringstream told;
        std::streambuf* const console = std::cout.rdbuf(told.rdbuf());
        auto app = std::make_unique<SorvantaApp>(system_services(rules));
        app->show();
        QTRY_VERIFY_WITH_TIMEOUT(app->last_scan_result().has_value(), SCAN_TIMEOUT_MS);
        app.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!background_work_running(), SCAN_TIMEOUT_MS);
        std::cout.rdbuf(console);
        const QStringList lines = QString::fromStdString(told.str()).split(QLatin1Char('\n'));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^winapp2\\.ini: line \\d+: FileKey1 lies outside any entry$")))
                     .size(),
                 20);
        QVERIFY(lines.contains(QStringLiteral("winapp2.ini: line 20: FileKey1 lies outside any entry")));
        QVERIFY(lines.contains(QStringLiteral("winapp2.ini: 3 more lines skipped")));
    }

    // Temp holds a dropped executable, the target of a row of its own: each byte is one row's, so
    // the sections add up to the scanned card, and the card counts the executable once.
    void the_scanned_card_is_the_sum_of_the_sections_when_a_target_lies_in_another() {
        using namespace std::chrono_literals;
        const core_test::TempDir dir;
        const core_test::FakeProfile fake(dir.path());
        const core_test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
        write_aged(fake.temp / "session" / "old.tmp", 5000, 48h);
        write_aged(fake.temp / "installer_x.exe", 4096, 48h);
        core_test::set_folder_time(fake.temp / "session", fs::file_time_type::clock::now() - 48h);

        auto app = std::make_unique<SorvantaApp>();
        app->show();
        QTRY_VERIFY_WITH_TIMEOUT(app->last_scan_result().has_value(), SCAN_TIMEOUT_MS);
        const TargetPtr temp = target_at(*app, fake.temp);
        const TargetPtr dropped = target_at(*app, fake.temp / "installer_x.exe");
        QVERIFY(temp && dropped);
        QVERIFY(temp->category != dropped->category);
        QCOMPARE(temp->size_bytes, 5000);
        QCOMPARE(dropped->size_bytes, 4096);

        std::int64_t sections = 0;
        for (const QModelIndex& section : ui::test::sections(*app->tree_widget())) {
            const CategoryGroup& group = ui::test::group_of(*app->tree_widget(), section);
            QVERIFY(section.data(TargetListModel::TotalsTextRole)
                        .toString()
                        .startsWith(QStringLiteral("Total: %1 (").arg(size_text(group.total_size_bytes()))));
            sections += group.total_size_bytes();
        }
        QVERIFY(sections >= 5000 + 4096);
        QCOMPARE(app->card_scanned()->lbl_value()->text(), size_text(sections));
        app.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!background_work_running(), SCAN_TIMEOUT_MS);
    }
};

QTEST_MAIN(SystemServicesTest)
#include "system_services_test.moc"
