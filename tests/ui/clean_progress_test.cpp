#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <thread>

#include "support/fake_engine.h"
#include "ui/theme.h"
#include "ui/widgets/clean_progress.h"

using namespace sorvanta;
using namespace sorvanta::ui;

namespace {

constexpr std::int64_t MB = 1024 * 1024;

CleanProgressReport report(std::int64_t completed, std::int64_t total, std::int64_t freed, const char* item) {
    CleanProgressReport r;
    r.completed_items = completed;
    r.total_items = total;
    r.freed_bytes = freed;
    r.current_item = item;
    return r;
}

}  // namespace

class CleanProgressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() {
        window_ = std::make_unique<QWidget>();
        window_->show();
    }

    void cleanup() { window_.reset(); }

    void opens_waiting() {
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("🧹 System Cache Cleanup"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->lbl_title()->text(), QStringLiteral("🧹 System Cache Cleanup"));
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Preparing operation..."));
        QCOMPARE(dialog->progress()->value(), 0);
        QVERIFY(dialog->log_box()->toPlainText().isEmpty());
        QVERIFY(!dialog->btn_close()->isEnabled());
        QCOMPARE(dialog->btn_close()->text(), QStringLiteral("Close"));
    }

    void a_run_logs_each_target_then_the_summary_data() {
        QTest::addColumn<int>("locked");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("two locked targets") << 2 << QStringList{"Skipped/Locked items: 2"};
        QTest::newRow("nothing locked") << 0 << QStringList{};
    }

    void a_run_logs_each_target_then_the_summary() {
        QFETCH(int, locked);
        QFETCH(QStringList, tail);
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("🧹 System Cache Cleanup"));
        const char* items[] = {"npm (1.0 MB)", "pip (2.0 MB)", "Temp (3.0 MB)", "Dumps (4.0 MB)", "Edge (5.0 MB)"};
        std::int64_t freed = 0;
        for (int i = 0; i < 4; ++i) {
            freed += (i + 1) * MB;
            dialog->update_progress(report(i + 1, 5, freed, items[i]));
            QVERIFY(!dialog->btn_close()->isEnabled());
        }
        QCOMPARE(dialog->progress()->value(), dialog->progress()->maximum() * 4 / 5);
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Processed 4/5 items | Freed: 10.0 MB"));

        CleanProgressReport last = report(5, 5, freed + 5 * MB, items[4]);
        for (int i = 0; i < locked; ++i) {
            last.skipped.push_back("Locked file in use: x");
        }
        last.errors.push_back("Failed to clean 'y': denied");
        last.finished = true;
        dialog->update_progress(last);
        // A stray report after the end changes nothing.
        dialog->update_progress(last);

        QStringList expected{"[CLEAN] npm (1.0 MB)",   "[CLEAN] pip (2.0 MB)",   "[CLEAN] Temp (3.0 MB)",
                             "[CLEAN] Dumps (4.0 MB)", "[CLEAN] Edge (5.0 MB)",  "",
                             "=== SUMMARY ===",        "Total Space Reclaimed: 15.0 MB"};
        expected << tail;
        QCOMPARE(test::log_lines(dialog->log_box()), expected);
        QCOMPARE(dialog->lbl_title()->text(), QStringLiteral("✅ Cleanup Operation Complete!"));
        QCOMPARE(dialog->lbl_title()->palette().color(QPalette::WindowText), QColor(Theme::SUCCESS));
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Successfully reclaimed 15.0 MB of disk space!"));
        QCOMPARE(dialog->progress()->value(), dialog->progress()->maximum());
        QVERIFY(dialog->btn_close()->isEnabled());
        QCOMPARE(dialog->btn_close()->text(), QStringLiteral("Done"));
        QCOMPARE(dialog->btn_close()->property("tone").toString(), QStringLiteral("primary"));
    }

    void a_run_with_the_recycle_bin_names_what_went_there() {
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("🧹 System Cache Cleanup"));
        CleanProgressReport first = report(1, 3, MB, "npm (1.0 MB)");
        dialog->update_progress(first);
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Processed 1/3 items | Freed: 1.0 MB"));
        CleanProgressReport second = report(2, 3, MB, "Maven (2.0 MB)");
        second.recycled = {"Maven"};
        second.recycled_bytes = 2 * MB;
        dialog->update_progress(second);
        QCOMPARE(dialog->lbl_status()->text(),
                 QStringLiteral("Processed 2/3 items | Freed: 1.0 MB | In the Recycle Bin: 2.0 MB"));

        CleanProgressReport last = second;
        last.completed_items = 3;
        last.current_item = "Gradle (4.0 MB)";
        last.not_recycled = {"Gradle is too large for the Recycle Bin; left in place."};
        last.kept_by_filter = {"Kept 2 items changed in the last 7 days: npm"};
        last.finished = true;
        dialog->update_progress(last);

        QCOMPARE(dialog->lbl_status()->text(),
                 QStringLiteral("Reclaimed 1.0 MB of disk space; 2.0 MB moved to the Recycle Bin."));
        QCOMPARE(test::log_lines(dialog->log_box()),
                 (QStringList{"[CLEAN] npm (1.0 MB)", "[RECYCLED] Maven (2.0 MB)", "[CLEAN] Gradle (4.0 MB)", "",
                              "=== SUMMARY ===", "Total Space Reclaimed: 1.0 MB",
                              "Moved to the Recycle Bin: 2.0 MB (not freed until it is emptied)",
                              "[NOT RECYCLED] Gradle is too large for the Recycle Bin; left in place.",
                              "Kept 2 items changed in the last 7 days: npm"}));
    }

    // A dry run deletes nothing, so none of its words may say that anything was reclaimed.
    void a_dry_run_says_what_would_be_freed() {
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("🧪 Dry-Run Simulation"),
                                              CleanProgressModal::Run::dry_run);
        dialog->update_progress(report(1, 2, MB, "npm (1.0 MB)"));
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Processed 1/2 items | Would free: 1.0 MB"));
        CleanProgressReport last = report(2, 2, 3 * MB + 337 * 1024, "pip (2.3 MB)");
        last.finished = true;
        dialog->update_progress(last);

        QCOMPARE(dialog->lbl_title()->text(), QStringLiteral("✅ Dry Run Complete"));
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Dry run: 3.33 MB would be freed; nothing was deleted"));
        const QStringList lines = test::log_lines(dialog->log_box());
        QCOMPARE(lines, (QStringList{"[WOULD CLEAN] npm (1.0 MB)", "[WOULD CLEAN] pip (2.3 MB)", "", "=== SUMMARY ===",
                                     "Would be freed: 3.33 MB (dry run: nothing was deleted)"}));
        for (const QString& text : QStringList{dialog->lbl_title()->text(), dialog->lbl_status()->text()} + lines) {
            QVERIFY2(!text.contains(QStringLiteral("eclaimed")) && !text.startsWith(QStringLiteral("[CLEAN]")),
                     qPrintable(text));
        }
        QCOMPARE(dialog->btn_close()->text(), QStringLiteral("Done"));
    }

    void a_run_of_one_target_counts_one_item() {
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("🧹 System Cache Cleanup"));
        dialog->update_progress(report(1, 1, MB, "npm (1.0 MB)"));
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Processed 1/1 item | Freed: 1.0 MB"));
    }

    void a_report_without_a_target_logs_nothing() {
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("🧪 Dry-Run Simulation"));
        dialog->update_progress(report(0, 0, 0, ""));
        QVERIFY(dialog->log_box()->toPlainText().isEmpty());
        QCOMPARE(dialog->progress()->value(), 0);
        QCOMPARE(dialog->lbl_status()->text(), QStringLiteral("Processed 0/0 items | Freed: 0 B"));
    }

    void closes_in_every_state() {
        QPointer<CleanProgressModal> dialog = new CleanProgressModal(window_.get(), QStringLiteral("Run"));
        dialog->update_progress(report(1, 3, MB, "a (1.0 MB)"));
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    void done_closes_the_dialog() {
        QPointer<CleanProgressModal> dialog = new CleanProgressModal(window_.get(), QStringLiteral("Run"));
        CleanProgressReport last = report(1, 1, MB, "a (1.0 MB)");
        last.finished = true;
        dialog->update_progress(last);
        dialog->btn_close()->click();
        QTRY_VERIFY(dialog.isNull());
    }

    void reports_for_a_closed_dialog_are_dropped() {
        QPointer<CleanProgressModal> dialog = new CleanProgressModal(window_.get(), QStringLiteral("Run"));
        const Poster poster = dialog->poster();
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        bool delivered = false;
        std::thread([poster, &delivered] {
            poster.post([&delivered] { delivered = true; });
        }).join();
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }

    void reports_reach_an_open_dialog_in_order() {
        auto* dialog = new CleanProgressModal(window_.get(), QStringLiteral("Run"));
        const Poster poster = dialog->poster();
        std::thread([poster, dialog] {
            for (int i = 1; i <= 3; ++i) {
                CleanProgressReport r = report(i, 3, i * MB, ("t" + std::to_string(i)).c_str());
                r.finished = i == 3;
                poster.post([dialog, r] { dialog->update_progress(r); });
            }
        }).join();
        QTRY_COMPARE(dialog->btn_close()->text(), QStringLiteral("Done"));
        QCOMPARE(test::log_lines(dialog->log_box()).mid(0, 3), (QStringList{"[CLEAN] t1", "[CLEAN] t2", "[CLEAN] t3"}));
    }

private:
    std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(CleanProgressTest)
#include "clean_progress_test.moc"
