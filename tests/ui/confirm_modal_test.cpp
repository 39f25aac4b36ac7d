#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "support/fake_engine.h"
#include "ui/theme.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/confirm_entry.h"
#include "ui/widgets/confirm_modal.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using sorvanta::ui::test::fake_target;

namespace {

const QString SENTENCE = QStringLiteral(
    "You have selected %1 for cleanup. The files listed below will be safely deleted from your computer.");

QString sentence(std::size_t count) {
    return SENTENCE.arg(count == 1 ? QStringLiteral("1 target") : QStringLiteral("%1 targets").arg(count));
}

TargetPtr rule_target(const char* name, SafetyLevel safety) {
    TargetPtr target = fake_target(name, R"(C:
)", 100, CategoryType::APP_LEFTOVERS, safety);
    target->named_by_rule = true;
    return target;
}
const QString NOTE = QStringLiteral(" (Includes custom app leftover folders selected by you).");

TargetList ten_safe_targets() {
    TargetList targets;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Temp " + std::to_string(i);
        const std::string path = R"(C:\Users\Tester\AppData\Local\Temp)" + std::to_string(i);
        targets.push_back(fake_target(name.c_str(), path.c_str(), 1024,
                                      CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE));
    }
    return targets;
}

}  // namespace

Q_DECLARE_METATYPE(sorvanta::TargetList)
Q_DECLARE_METATYPE(sorvanta::TargetPtr)

class ConfirmModalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() {
        window_ = std::make_unique<QWidget>();
        window_->show();
        confirmed_ = 0;
        use_recycle_bin_ = false;
    }

    void cleanup() { window_.reset(); }

    void entries_and_note_data() {
        QTest::addColumn<TargetList>("targets");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QStringList>("headlines");
        QTest::addColumn<QStringList>("colors");

        QStringList safe_lines;
        QStringList safe_colors;
        for (int i = 0; i < 10; ++i) {
            safe_lines << QStringLiteral("✓ Temp %1 (1.0 KB)").arg(i);
            safe_colors << Theme::TEXT_MAIN;
        }
        QTest::newRow("ten safe targets") << ten_safe_targets() << "10.0 KB" << false << safe_lines << safe_colors;

        QTest::newRow("an orphaned folder")
            << TargetList{fake_target("Chrome Cache", R"(C:\c)", 2048, CategoryType::BROWSER_CACHE, SafetyLevel::SAFE),
                          fake_target("Orphaned: OldTool", R"(C:\o)", 1024, CategoryType::APP_LEFTOVERS,
                                      SafetyLevel::CAUTION)}
            << "3.0 KB" << true << QStringList{"✓ Chrome Cache (2.0 KB)", "📂 Orphaned: OldTool (1.0 KB)"}
            << QStringList{Theme::TEXT_MAIN, Theme::WARNING};

        QTest::newRow("a caution system entry")
            << TargetList{fake_target("Prefetch Data", R"(C:\Windows\Prefetch)", 512, CategoryType::SYSTEM_JUNK,
                                      SafetyLevel::CAUTION)}
            << "512.0 B" << false << QStringList{"📂 Prefetch Data (512.0 B)"} << QStringList{Theme::WARNING};

        QTest::newRow("a suspicious temporary file")
            << TargetList{fake_target("setup.exe", R"(C:\t\setup.exe)", 100, CategoryType::SUSPICIOUS_TEMP,
                                      SafetyLevel::RECOMMENDED)}
            << "100.0 B" << false << QStringList{"📂 setup.exe (100.0 B)"} << QStringList{Theme::WARNING};

        QTest::newRow("a custom target is neither noted nor marked")
            << TargetList{fake_target("My Folder", R"(C:\m)", 100, CategoryType::CUSTOM, SafetyLevel::SAFE)}
            << "100.0 B" << false << QStringList{"✓ My Folder (100.0 B)"} << QStringList{Theme::TEXT_MAIN};
    }

    void entries_and_note() {
        QFETCH(TargetList, targets);
        QFETCH(QString, size);
        QFETCH(bool, note);
        QFETCH(QStringList, headlines);
        QFETCH(QStringList, colors);
        auto* dialog = new CleanConfirmationModal(window_.get(), targets, [](bool) {});
        QCOMPARE(dialog->lbl_size()->text(), QStringLiteral("Ready to free up %1 of disk space").arg(size));
        QCOMPARE(dialog->lbl_summary()->text(), sentence(targets.size()) + (note ? NOTE : QString()));
        QCOMPARE(dialog->has_custom_items(), note);
        QStringList actual_lines;
        QStringList actual_colors;
        for (const ConfirmEntry* entry : dialog->entries()) {
            actual_lines << entry->headline();
            actual_colors << entry->headline_color();
            QVERIFY(entry->path_line().startsWith(QStringLiteral("Path: C:\\")));
        }
        QCOMPARE(actual_lines, headlines);
        QCOMPARE(actual_colors, colors);
    }

    // The note speaks of folders "selected by you": a rule's folder ticked from the start is not.
    void the_note_needs_a_leftover_the_user_ticked_data() {
        QTest::addColumn<TargetPtr>("target");
        QTest::addColumn<bool>("ticked_by_user");
        QTest::addColumn<bool>("note");
        QTest::newRow("a rule's folder as the scan ticked it") << rule_target("Rule", SafetyLevel::RECOMMENDED) << false
                                                               << false;
        QTest::newRow("a rule's folder the user ticked") << rule_target("Rule", SafetyLevel::RECOMMENDED) << true
                                                         << true;
        QTest::newRow("an orphaned folder the user ticked")
            << fake_target("Orphaned AppData: OldTool", R"(C:\o)", 1024, CategoryType::APP_LEFTOVERS,
                           SafetyLevel::CAUTION)
            << true << true;
        QTest::newRow("a dropped executable the user ticked")
            << fake_target("setup.exe", R"(C:\t\setup.exe)", 100, CategoryType::SUSPICIOUS_TEMP,
                           SafetyLevel::RECOMMENDED)
            << true << false;
    }

    void the_note_needs_a_leftover_the_user_ticked() {
        QFETCH(TargetPtr, target);
        QFETCH(bool, ticked_by_user);
        QFETCH(bool, note);
        auto* dialog = new CleanConfirmationModal(window_.get(), TargetList{target}, [](bool) {},
                                                  [&](const CleanTarget&) { return ticked_by_user; });
        QCOMPARE(dialog->lbl_summary()->text(), sentence(1) + (note ? NOTE : QString()));
    }

    void confirmation_box_enables_the_clean_button() {
        auto* dialog = new CleanConfirmationModal(window_.get(), ten_safe_targets(), confirm_action());
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->confirm_check()->isChecked());
        QVERIFY(dialog->btn_delete()->isEnabled());
        QTest::mouseClick(dialog->confirm_check(), Qt::LeftButton);
        QVERIFY(!dialog->btn_delete()->isEnabled());
        QTest::mouseClick(dialog->confirm_check(), Qt::LeftButton);
        QVERIFY(dialog->btn_delete()->isEnabled());
        QCOMPARE(confirmed_, 0);
    }

    void leaving_without_confirming_runs_nothing_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel button") << 0;
        QTest::newRow("window close button") << 1;
        QTest::newRow("escape") << 2;
    }

    void leaving_without_confirming_runs_nothing() {
        QFETCH(int, way);
        QPointer<CleanConfirmationModal> dialog =
            new CleanConfirmationModal(window_.get(), ten_safe_targets(), confirm_action());
        if (way == 0) {
            dialog->btn_cancel()->click();
        } else if (way == 1) {
            dialog->close();
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        QTRY_VERIFY(dialog.isNull());
        // Long enough for a scheduled confirmation to have run.
        QTest::qWait(200);
        QCOMPARE(confirmed_, 0);
    }

    void confirming_closes_then_hands_over_the_recycle_bin_choice_data() {
        QTest::addColumn<bool>("tick_recycle_bin");
        QTest::newRow("left as it opens") << false;
        QTest::newRow("recycle bin ticked") << true;
    }

    void confirming_closes_then_hands_over_the_recycle_bin_choice() {
        QFETCH(bool, tick_recycle_bin);
        QPointer<CleanConfirmationModal> dialog =
            new CleanConfirmationModal(window_.get(), ten_safe_targets(), confirm_action());
        QCOMPARE(dialog->recycle_check()->text(),
                 QStringLiteral("Move Recommended and Caution items to the Recycle Bin"));
        QVERIFY(!dialog->recycle_check()->isChecked());
        if (tick_recycle_bin) {
            QTest::mouseClick(dialog->recycle_check(), Qt::LeftButton);
        }
        // The bin is a choice of where things go, not a confirmation.
        QVERIFY(dialog->btn_delete()->isEnabled());
        dialog->btn_delete()->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(confirmed_, 0);
        QTRY_COMPARE(confirmed_, 1);
        QCOMPARE(use_recycle_bin_, tick_recycle_bin);
        QVERIFY(dialog.isNull());
    }

    void the_recycle_bin_box_takes_its_share_out_of_the_space_freed() {
        const TargetList targets{
            fake_target("npm", R"(C:\n)", 4096, CategoryType::DEV_CACHE, SafetyLevel::SAFE),
            fake_target("Maven", R"(C:\m)", 2048, CategoryType::DEV_CACHE, SafetyLevel::RECOMMENDED),
            fake_target("Prefetch", R"(C:\p)", 1024, CategoryType::SYSTEM_JUNK, SafetyLevel::CAUTION)};
        auto* dialog = new CleanConfirmationModal(window_.get(), targets, confirm_action());
        QCOMPARE(dialog->lbl_size()->text(), QStringLiteral("Ready to free up 7.0 KB of disk space"));
        QTest::mouseClick(dialog->recycle_check(), Qt::LeftButton);
        QCOMPARE(dialog->lbl_size()->text(), QStringLiteral("Ready to free up 4.0 KB of disk space"));
        QCOMPARE(dialog->lbl_summary()->text(),
                 QStringLiteral("You have selected 3 targets for cleanup. The Safe ones will be deleted from your "
                                "computer; the Recommended and Caution ones (3.0 KB) go to the Recycle Bin, where "
                                "they take their space until it is emptied."));
        QTest::mouseClick(dialog->recycle_check(), Qt::LeftButton);
        QCOMPARE(dialog->lbl_size()->text(), QStringLiteral("Ready to free up 7.0 KB of disk space"));
        QCOMPARE(dialog->lbl_summary()->text(), sentence(3));
    }

    void with_only_safe_targets_the_recycle_bin_box_changes_no_sentence() {
        auto* dialog = new CleanConfirmationModal(window_.get(), ten_safe_targets(), confirm_action());
        QTest::mouseClick(dialog->recycle_check(), Qt::LeftButton);
        QCOMPARE(dialog->lbl_size()->text(), QStringLiteral("Ready to free up 10.0 KB of disk space"));
        QCOMPARE(dialog->lbl_summary()->text(), sentence(10));
    }

    void confirmation_dies_with_the_window() {
        auto* dialog = new CleanConfirmationModal(window_.get(), ten_safe_targets(), confirm_action());
        dialog->btn_delete()->click();
        window_.reset();
        QTest::qWait(200);
        QCOMPARE(confirmed_, 0);
    }

private:
    CleanConfirmationModal::ConfirmAction confirm_action() {
        return [this](bool use_recycle_bin) { confirm(use_recycle_bin); };
    }

    void confirm(bool use_recycle_bin) {
        ++confirmed_;
        use_recycle_bin_ = use_recycle_bin;
    }

    std::unique_ptr<QWidget> window_;
    int confirmed_ = 0;
    bool use_recycle_bin_ = false;
};

QTEST_MAIN(ConfirmModalTest)
#include "confirm_modal_test.moc"
