#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>

#include "support/fake_engine.h"
#include "support/window_fixture.h"
#include "ui/app.h"
#include "ui/theme.h"
#include "ui/tools/fixture_scan.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"
#include "ui/widgets/project_folders_button.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace std::chrono_literals;
using sorvanta::ui::test::Gate;

// The window's age filter and the confirmation's Recycle Bin choice, over the fake engine.
class WindowFiltersTest : public QObject, private test::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() { new_engine(); }

    void cleanup() { close_window(); }

    void choosing_an_age_scans_again_under_it_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("spelled");
        QTest::newRow("a day") << 1 << "Older than 1 day" << qint64{24 * 3600} << "24 hours";
        QTest::newRow("a week") << 2 << "Older than 1 week" << qint64{7 * 24 * 3600} << "7 days";
        QTest::newRow("a month") << 3 << "Older than 1 month" << qint64{30 * 24 * 3600} << "30 days";
    }

    void choosing_an_age_scans_again_under_it() {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(qint64, seconds);
        QFETCH(QString, spelled);
        start_scanned_app();
        AgeFilterBox* box = age_box();
        QCOMPARE(box->currentText(), QStringLiteral("Any age"));
        QCOMPARE(box->itemText(index), label);

        box->setCurrentIndex(index);
        QTRY_COMPARE(engine_->scans.load(), 2);
        QTRY_VERIFY(box->isEnabled());
        auto filters = engine_->scan_filters();
        QCOMPARE(filters.size(), std::size_t{2});
        QVERIFY(filters[0] == nullptr);
        QVERIFY(filters[1] != nullptr);
        QCOMPARE(filters[1]->older_than(), std::optional<std::chrono::seconds>(seconds));
        QCOMPARE(QString::fromStdString(filters[1]->what_it_keeps()), "changed in the last " + spelled);

        box->setCurrentIndex(0);
        QTRY_COMPARE(engine_->scans.load(), 3);
        filters = engine_->scan_filters();
        QVERIFY(filters.back() == nullptr);
    }

    // A folder of projects chosen beside the age box goes to the engine for the session and the
    // window scans again; a dialog left without a folder changes nothing.
    void a_folder_of_projects_is_added_and_scanned() {
        start_scanned_app();
        ProjectFoldersButton* button = app_->findChild<ProjectFoldersButton*>();
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("Project folders…"));
        emit button->folder_chosen(QStringLiteral("/work/code"));
        QTRY_COMPARE(engine_->scans.load(), 2);
        QCOMPARE(engine_->project_folders(), std::vector<std::filesystem::path>{"/work/code"});

        QString answer;
        ProjectFoldersButton asking(nullptr, [&answer](QWidget*) { return answer; });
        QSignalSpy chosen(&asking, &ProjectFoldersButton::folder_chosen);
        asking.click();
        QCOMPARE(chosen.count(), 0);
        answer = QStringLiteral("/srv/projects");
        asking.click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.front().front().toString(), answer);
    }

    // An age chosen before the first scan's timer fires scans under it, and the timer adds no
    // second scan without the filter.
    void an_age_chosen_before_the_first_scan_is_its_filter() {
        engine_->scan_gate = std::make_shared<Gate>();
        start_app();
        age_box()->setCurrentIndex(2);
        QTest::qWait(800);
        QCOMPARE(engine_->scans_begun.load(), std::size_t{1});
        engine_->scan_gate->open();
        QTRY_VERIFY(app_->last_scan_result().has_value());
        QTest::qWait(100);
        const auto filters = engine_->scan_filters();
        QCOMPARE(filters.size(), std::size_t{1});
        QVERIFY(filters[0] != nullptr);
        QCOMPARE(filters[0]->older_than(), std::optional<std::chrono::seconds>(7 * 24h));
    }

    void the_age_box_waits_for_every_scan_and_clean() {
        engine_->scan_gate = std::make_shared<Gate>();
        engine_->clean_gate = std::make_shared<Gate>();
        start_app();
        QTRY_COMPARE(engine_->scans_begun.load(), std::size_t{1});
        QVERIFY(!age_box()->isEnabled());
        engine_->scan_gate->open();
        QTRY_VERIFY(app_->last_scan_result().has_value());
        QVERIFY(age_box()->isEnabled());

        app_->header()->btn_dry_run()->click();
        QTRY_COMPARE(engine_->cleans.load(), 1);
        QVERIFY(!age_box()->isEnabled());
        engine_->clean_gate->open();
        QTRY_VERIFY(age_box()->isEnabled());
        QCOMPARE(engine_->scans.load(), 1);
    }

    // Scan clicked during a clean starts a scan that ends after the one the clean starts at its end.
    void an_older_scan_never_replaces_a_newer_result() {
        engine_->clean_gate = std::make_shared<Gate>();
        const auto slow_scan = std::make_shared<Gate>();
        engine_->scan_gates = {nullptr, slow_scan};
        const auto finished = std::make_shared<std::atomic<int>>(0);
        // Each result tells how many scans had finished before it: 1, 2, 3.
        engine_->scan_result = [finished] {
            ScanResult result = fixture::sample_scan_result();
            result.elapsed_seconds = ++*finished;
            return result;
        };
        start_scanned_app();
        app_->header()->btn_clean()->click();
        newest<CleanConfirmationModal>()->btn_delete()->click();
        QTRY_COMPARE(engine_->cleans.load(), 1);
        app_->header()->btn_scan()->click();
        QTRY_COMPARE(engine_->scans_begun.load(), std::size_t{2});

        engine_->clean_gate->open();
        QTRY_COMPARE(engine_->scans.load(), 2);
        QTRY_COMPARE(app_->last_scan_result()->elapsed_seconds, 2.0);
        // The slow scan still runs.
        QVERIFY(!app_->header()->btn_scan()->isEnabled());
        QVERIFY(!age_box()->isEnabled());

        slow_scan->open();
        QTRY_VERIFY(app_->header()->btn_scan()->isEnabled());
        QCOMPARE(engine_->scans.load(), 3);
        QCOMPARE(app_->last_scan_result()->elapsed_seconds, 2.0);
        QCOMPARE(app_->header()->btn_scan()->text(), QStringLiteral("🔍 Scan System"));
        QVERIFY(age_box()->isEnabled());
    }

    void the_recycle_bin_choice_reaches_the_clean_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("left unticked") << false;
        QTest::newRow("ticked") << true;
    }

    void the_recycle_bin_choice_reaches_the_clean() {
        QFETCH(bool, ticked);
        start_scanned_app();
        app_->header()->btn_clean()->click();
        CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
        if (ticked) {
            QTest::mouseClick(confirm->recycle_check(), Qt::LeftButton);
        }
        confirm->btn_delete()->click();
        QTRY_COMPARE(engine_->cleans.load(), 1);
        const auto calls = engine_->clean_calls();
        QVERIFY(!calls.front().dry_run);
        QCOMPARE(calls.front().use_recycle_bin, ticked);
        CleanProgressModal* progress = newest<CleanProgressModal>();
        QTRY_COMPARE(progress->btn_close()->text(), QStringLiteral("Done"));
        const QStringList recycled = test::log_lines(progress->log_box()).filter(QStringLiteral("[RECYCLED] "));
        QCOMPARE(recycled.isEmpty(), !ticked);
    }

private:
    AgeFilterBox* age_box() const { return app_->tree_widget()->age_filter(); }
};

QTEST_MAIN(WindowFiltersTest)
#include "window_filters_test.moc"
