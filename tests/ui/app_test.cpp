#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "support/fake_engine.h"
#include "support/tree_items.h"
#include "support/window_fixture.h"
#include "ui/app.h"
#include "ui/background.h"
#include "ui/display_text.h"
#include "ui/theme.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using sorvanta::ui::test::FakeEngine;
using sorvanta::ui::test::Gate;

namespace {

QStringList names(const TargetList& targets) {
    QStringList list;
    for (const TargetPtr& target : targets) {
        list << QString::fromStdString(target->name);
    }
    return list;
}

QStringList checked_names(const SorvantaApp& app) {
    QStringList list;
    for (const auto& [category, group] : app.last_scan_result()->groups) {
        for (const TargetPtr& target : group.targets) {
            if (target->checked) {
                list << QString::fromStdString(target->name);
            }
        }
    }
    return list;
}

}  // namespace

class AppTest : public QObject, private test::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() { new_engine(); }

    void cleanup() { close_window(); }

    void starts_empty_then_scans_by_itself() {
        engine_->scan_gate = std::make_shared<Gate>();
        start_app();
        QCOMPARE(app_->windowTitle(), QStringLiteral("Sorvanta Studio v2.0 - Performance & Gaming Suite"));
        QCOMPARE(app_->card_scanned()->lbl_value()->text(), QStringLiteral("0 B"));
        QCOMPARE(app_->card_scanned()->lbl_sub()->text(), QStringLiteral("0 total targets found"));
        QCOMPARE(app_->card_selected()->lbl_value()->text(), QStringLiteral("0 B"));
        QCOMPARE(app_->card_selected()->lbl_sub()->text(), QStringLiteral("0 targets selected"));
        QCOMPARE(app_->card_disk()->lbl_value()->text(), QStringLiteral("200.0 GB"));
        QCOMPARE(app_->card_disk()->lbl_sub()->text(), QStringLiteral("300.0 GB currently used (60.0%)"));
        QCOMPARE(test::shown_text(app_->header()->btn_scan()), QStringLiteral("🔍 Scan System"));
        QCOMPARE(app_->tabs()->count(), 3);
        QCOMPARE(app_->tabs()->tabText(2), QStringLiteral("Space Map"));
        QCOMPARE(app_->tabs()->tabText(0).replace(QStringLiteral("&&"), QStringLiteral("&")),
                 QStringLiteral("🧹 Junk & Cache Cleaner"));
        QCOMPARE(app_->tabs()->tabText(1).replace(QStringLiteral("&&"), QStringLiteral("&")),
                 QStringLiteral("🚀 Game & RAM Booster"));

        QTRY_COMPARE(app_->header()->btn_scan()->text(), QStringLiteral("⏳ Scanning..."));
        QVERIFY(!app_->header()->btn_scan()->isEnabled());
        QVERIFY(!app_->last_scan_result().has_value());

        engine_->scan_gate->open();
        QTRY_VERIFY(app_->last_scan_result().has_value());
        QVERIFY(app_->header()->btn_scan()->isEnabled());
        QCOMPARE(app_->header()->btn_scan()->text(), QStringLiteral("🔍 Scan System"));
        const ScanResult& result = *app_->last_scan_result();
        QCOMPARE(app_->card_scanned()->lbl_value()->text(), size_text(result.total_size_bytes()));
        QCOMPARE(app_->card_scanned()->lbl_sub()->text(), QStringLiteral("15 total targets found in 3.42s"));
        QCOMPARE(app_->card_selected()->lbl_value()->text(), size_text(result.selected_size_bytes()));
        QCOMPARE(app_->card_selected()->lbl_sub()->text(), QStringLiteral("12 targets selected for purge"));
        QCOMPARE(static_cast<std::size_t>(app_->tree_widget()->model()->rowCount()), result.groups.size());
        QCOMPARE(engine_->scans.load(), 1);
    }

    void caution_rows_start_unticked_under_an_unticked_master() {
        start_scanned_app();
        QStringList unticked;
        const CleanerTab& tree = *app_->tree_widget();
        for (const QModelIndex& section : test::sections(tree)) {
            bool all_ticked = true;
            for (const QModelIndex& row : test::rows_of(section)) {
                const bool ticked = test::check_state(row) == Qt::Checked;
                QCOMPARE(ticked, test::target_of(tree, row)->safety_level != SafetyLevel::CAUTION);
                all_ticked = all_ticked && ticked;
                if (!ticked) {
                    unticked << QString::fromStdString(test::target_of(tree, row)->name);
                }
            }
            QCOMPARE(test::check_state(section) == Qt::Checked, all_ticked);
            QCOMPARE(test::group_of(tree, section).checked, all_ticked);
        }
        QCOMPARE(unticked, (QStringList{"Prefetch Data", "Orphaned: RetroLauncher", "Temp Executable: setup_4821.exe"}));
        QVERIFY(!names(app_->get_selected_targets()).contains(QStringLiteral("Prefetch Data")));
    }

    void selected_card_follows_every_toggle() {
        start_scanned_app();
        const CleanerTab& tree = *app_->tree_widget();
        for (const QModelIndex& section : test::sections(tree)) {
            const QString totals = section.data(TargetListModel::TotalsTextRole).toString();
            for (const QModelIndex& row : test::rows_of(section)) {
                test::click(tree, row);
                const ScanResult& result = *app_->last_scan_result();
                QCOMPARE(app_->card_selected()->lbl_value()->text(), size_text(result.selected_size_bytes()));
                const std::int64_t selected = result.selected_targets();
                QCOMPARE(app_->card_selected()->lbl_sub()->text(),
                         QStringLiteral("%1 %2 selected for purge")
                             .arg(QString::number(selected),
                                  selected == 1 ? QStringLiteral("target") : QStringLiteral("targets")));
                QCOMPARE(section.data(TargetListModel::TotalsTextRole).toString(), totals);
            }
        }
        // Every row flipped once: the Caution targets are now the only checked ones.
        const QStringList caution{"Prefetch Data", "Orphaned: RetroLauncher", "Temp Executable: setup_4821.exe"};
        QCOMPARE(checked_names(*app_), caution);
        QCOMPARE(names(app_->get_selected_targets()), caution);
    }

    void cards_count_a_target_inside_another_once() {
        const std::filesystem::path temp = std::filesystem::absolute("profile") / "Temp";
        engine_->scan_result = [temp] {
            ScanResult result;
            result.groups[CategoryType::SYSTEM_JUNK] = {
                CategoryType::SYSTEM_JUNK,
                {make_target("temp", "User Temporary Files", temp, 5000, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")}};
            result.groups[CategoryType::SUSPICIOUS_TEMP] = {
                CategoryType::SUSPICIOUS_TEMP,
                {make_target("exe", "Temp Binary/Script: setup.exe", temp / "setup.exe", 700,
                             CategoryType::SUSPICIOUS_TEMP, SafetyLevel::RECOMMENDED, "d")}};
            return result;
        };
        start_scanned_app();
        QCOMPARE(app_->card_scanned()->lbl_value()->text(), size_text(5000));
        QCOMPARE(app_->card_selected()->lbl_value()->text(), size_text(5000));
        QCOMPARE(app_->card_scanned()->lbl_sub()->text().left(2), QStringLiteral("2 "));
        // With the folder holding it left out, the item counts on its own.
        test::click(*app_->tree_widget(), test::row_at(*app_->tree_widget(), 0, 0));
        QCOMPARE(app_->card_selected()->lbl_value()->text(), size_text(700));
    }

    void nothing_selected_shows_the_notice_data() {
        QTest::addColumn<bool>("dry_run");
        QTest::newRow("clean") << false;
        QTest::newRow("dry run") << true;
    }

    void nothing_selected_shows_the_notice() {
        QFETCH(bool, dry_run);
        start_scanned_app();
        app_->tree_widget()->btn_deselect_all()->click();
        (dry_run ? app_->header()->btn_dry_run() : app_->header()->btn_clean())->click();

        QVERIFY(dialogs<CleanConfirmationModal>().isEmpty());
        const auto notices = dialogs<CleanProgressModal>();
        QCOMPARE(notices.size(), 1);
        CleanProgressModal* notice = notices.front();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->lbl_title()->text(), QStringLiteral("No Targets Selected"));
        QCOMPARE(notice->lbl_status()->text(), QStringLiteral("Please check at least one item or category to clean."));
        QVERIFY(notice->btn_close()->isEnabled());
        QCOMPARE(notice->btn_close()->text(), QStringLiteral("Close"));
        QCOMPARE(notice->btn_close()->property("tone").toString(), QStringLiteral("primary"));
        QVERIFY(notice->log_box()->toPlainText().isEmpty());

        QPointer<CleanProgressModal> watched = notice;
        notice->btn_close()->click();
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(engine_->cleans.load(), 0);
    }

    void dry_run_needs_no_confirmation_and_never_rescans() {
        start_scanned_app();
        const int disk_reads = engine_->disk_reads.load();
        app_->header()->btn_dry_run()->click();

        QVERIFY(dialogs<CleanConfirmationModal>().isEmpty());
        const auto progress_dialogs = dialogs<CleanProgressModal>();
        QCOMPARE(progress_dialogs.size(), 1);
        CleanProgressModal* progress = progress_dialogs.front();
        QCOMPARE(progress->windowTitle(), QStringLiteral("🧪 Dry-Run Simulation"));
        QTRY_COMPARE(progress->btn_close()->text(), QStringLiteral("Done"));
        QTRY_VERIFY(!background_work_running());
        QCoreApplication::processEvents();

        const auto calls = engine_->clean_calls();
        QCOMPARE(calls.size(), std::size_t{1});
        QVERIFY(calls.front().dry_run);
        QCOMPARE(names(calls.front().targets), names(app_->get_selected_targets()));
        const QStringList lines = test::log_lines(progress->log_box());
        QCOMPARE(lines.filter(QStringLiteral("[WOULD CLEAN]")).size(), 12);
        QVERIFY(lines.filter(QStringLiteral("[CLEAN]")).isEmpty());
        QVERIFY(progress->lbl_status()->text().endsWith(QStringLiteral(" would be freed; nothing was deleted")));
        QCOMPARE(engine_->scans.load(), 1);
        QCOMPARE(engine_->disk_reads.load(), disk_reads);
        QVERIFY(app_->header()->btn_scan()->isEnabled());
    }

    void confirmed_clean_refreshes_and_rescans() {
        start_scanned_app();
        const int disk_reads = engine_->disk_reads.load();
        const QStringList selected = names(app_->get_selected_targets());
        app_->header()->btn_clean()->click();

        const auto confirms = dialogs<CleanConfirmationModal>();
        QCOMPARE(confirms.size(), 1);
        QCOMPARE(names(confirms.front()->targets()), selected);
        QVERIFY(dialogs<CleanProgressModal>().isEmpty());
        QCOMPARE(engine_->cleans.load(), 0);

        confirms.front()->btn_delete()->click();
        QTRY_COMPARE(dialogs<CleanProgressModal>().size(), 1);
        CleanProgressModal* progress = dialogs<CleanProgressModal>().front();
        QCOMPARE(progress->windowTitle(), QStringLiteral("🧹 System Cache Cleanup"));
        QTRY_COMPARE(progress->btn_close()->text(), QStringLiteral("Done"));
        QTRY_COMPARE(engine_->scans.load(), 2);
        QTRY_VERIFY(app_->header()->btn_scan()->isEnabled());

        const auto calls = engine_->clean_calls();
        QCOMPARE(calls.size(), std::size_t{1});
        QVERIFY(!calls.front().dry_run);
        QCOMPARE(names(calls.front().targets), selected);
        // The header's disk line and the disk card each read drive C again.
        QCOMPARE(engine_->disk_reads.load(), disk_reads + 2);
        // The sample's two temporary folders were reported locked.
        QVERIFY(test::log_lines(progress->log_box()).contains(QStringLiteral("Skipped/Locked items: 2")));
        QVERIFY(progress->isVisible());
    }

    void marks_changed_while_confirming_count() {
        start_scanned_app();
        app_->header()->btn_clean()->click();
        CleanConfirmationModal* confirm = dialogs<CleanConfirmationModal>().front();
        test::click(*app_->tree_widget(), test::row_at(*app_->tree_widget(), 0, 0));
        const QStringList selected_now = names(app_->get_selected_targets());
        QCOMPARE(confirm->targets().size(), std::size_t(selected_now.size() + 1));

        confirm->btn_delete()->click();
        QTRY_COMPARE(engine_->cleans.load(), 1);
        QCOMPARE(names(engine_->clean_calls().front().targets), selected_now);
    }

    void cancelling_deletes_nothing() {
        start_scanned_app();
        app_->header()->btn_clean()->click();
        QPointer<CleanConfirmationModal> confirm = dialogs<CleanConfirmationModal>().front();
        confirm->btn_cancel()->click();
        QTRY_VERIFY(confirm.isNull());
        QTest::qWait(200);
        QCOMPARE(engine_->cleans.load(), 0);
        QVERIFY(dialogs<CleanProgressModal>().isEmpty());
        QCOMPARE(engine_->scans.load(), 1);
    }

    void closing_the_progress_dialog_leaves_the_clean_running() {
        engine_->clean_gate = std::make_shared<Gate>();
        start_scanned_app();
        app_->on_dry_run_click();
        app_->on_clean_click();
        dialogs<CleanConfirmationModal>().front()->btn_delete()->click();
        QTRY_COMPARE(dialogs<CleanProgressModal>().size(), 2);
        for (CleanProgressModal* progress : dialogs<CleanProgressModal>()) {
            QTRY_VERIFY(!progress->log_box()->toPlainText().isEmpty());
            progress->close();
        }
        QTRY_VERIFY(dialogs<CleanProgressModal>().isEmpty());

        engine_->clean_gate->open();
        QTRY_COMPARE(engine_->scans.load(), 2);
        QTRY_VERIFY(!background_work_running());
        QCoreApplication::processEvents();
        QVERIFY(dialogs<CleanProgressModal>().isEmpty());
        QCOMPARE(engine_->cleans.load(), 2);
    }

    void closing_the_window_mid_scan_or_clean_is_safe() {
        start_scanned_app();
        engine_->scan_gate = std::make_shared<Gate>();
        engine_->clean_gate = std::make_shared<Gate>();
        app_->on_scan_click();
        app_->on_dry_run_click();
        QTRY_COMPARE(engine_->cleans.load(), 1);
        app_.reset();
        engine_->scan_gate->open();
        engine_->clean_gate->open();
        QTRY_VERIFY(!background_work_running());
        QCoreApplication::processEvents();
        QCOMPARE(engine_->scans.load(), 2);
    }

    void window_icon_comes_from_the_working_folder_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("icon file present") << true;
        QTest::newRow("icon file missing") << false;
    }

    void window_icon_comes_from_the_working_folder() {
        QFETCH(bool, present);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (present) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(QColor(Theme::PRIMARY));
            QVERIFY(image.save(folder.filePath(QStringLiteral("app_icon.ico")), "ICO"));
        }
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        start_app();
        QDir::setCurrent(previous);
        // Without the file the window keeps the built-in icon, which comes in every size up to 256.
        const QIcon icon = app_->windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(32, 32).toImage().pixelColor(16, 16) == QColor(Theme::PRIMARY), present);
        QCOMPARE(icon.availableSizes().contains(QSize(256, 256)), !present);
    }

};

QTEST_MAIN(AppTest)
#include "app_test.moc"
