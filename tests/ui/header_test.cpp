#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "core/platform/system_info.h"
#include "ui/theme.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"

using sorvanta::DiskInfo;
using sorvanta::ui::HeaderFrame;
using sorvanta::ui::StatCard;
using sorvanta::ui::Theme;

class HeaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void card_caption_is_upper_case() {
        StatCard card(nullptr, QStringLiteral("Total Scanned Junk"), QStringLiteral("0 B"),
                      QStringLiteral("0 total targets found"), Theme::PRIMARY);
        const auto labels = card.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text() == QStringLiteral("TOTAL SCANNED JUNK"); }));
        QCOMPARE(card.lbl_value()->text(), QStringLiteral("0 B"));
        QCOMPARE(card.lbl_value()->palette().color(QPalette::WindowText), QColor(Theme::PRIMARY));
    }

    void update_metrics_keeps_the_subtitle_when_given_none() {
        StatCard card(nullptr, QStringLiteral("Selected for Cleanup"), QStringLiteral("0 B"),
                      QStringLiteral("0 targets selected"), Theme::SUCCESS);
        card.update_metrics(QStringLiteral("1.5 KB"));
        QCOMPARE(card.lbl_value()->text(), QStringLiteral("1.5 KB"));
        QCOMPARE(card.lbl_sub()->text(), QStringLiteral("0 targets selected"));
        card.update_metrics(QStringLiteral("3.0 GB"), QStringLiteral("2 targets selected for purge"));
        QCOMPARE(card.lbl_value()->text(), QStringLiteral("3.0 GB"));
        QCOMPARE(card.lbl_sub()->text(), QStringLiteral("2 targets selected for purge"));
    }

    void badge_follows_privilege_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("text");
        QTest::newRow("user") << false << " USER MODE ";
        QTest::newRow("administrator") << true << " ADMINISTRATOR ";
    }

    void badge_follows_privilege() {
        QFETCH(bool, admin);
        QFETCH(QString, text);
        HeaderFrame header(nullptr, {}, {}, {}, [] { return DiskInfo{}; }, admin);
        QCOMPARE(header.privilege_badge()->text(), text);
        QCOMPARE(header.privilege_badge()->property("admin").toBool(), admin);
    }

    void buttons_run_their_actions() {
        QStringList ran;
        HeaderFrame header(
            nullptr, [&] { ran << "scan"; }, [&] { ran << "clean"; }, [&] { ran << "dry run"; },
            [] { return DiskInfo{}; }, false);
        QCOMPARE(header.btn_scan()->text(), QStringLiteral("🔍 Scan System"));
        QCOMPARE(header.btn_dry_run()->text(), QStringLiteral("🧪 Dry Run"));
        QCOMPARE(header.btn_clean()->text(), QStringLiteral("🧹 Clean Selected"));
        header.btn_dry_run()->click();
        header.btn_clean()->click();
        header.btn_scan()->click();
        QCOMPARE(ran, (QStringList{"dry run", "clean", "scan"}));
    }

    void disk_line_is_read_again_on_refresh() {
        int reads = 0;
        DiskInfo disk = sorvanta::make_disk_info(500LL << 30, 200LL << 30);
        HeaderFrame header(nullptr, {}, {}, {}, [&] {
            ++reads;
            return disk;
        }, false);
        QCOMPARE(reads, 1);
        QCOMPARE(header.disk_info_lbl()->text(), QStringLiteral("Drive C: 200.0 GB free of 500.0 GB (60.0% used)"));
        QCOMPARE(header.disk_progress()->value(), header.disk_progress()->maximum() * 60 / 100);

        disk = sorvanta::make_disk_info(500LL << 30, 125LL << 30);
        header.refresh_disk_info();
        QCOMPARE(reads, 2);
        QCOMPARE(header.disk_info_lbl()->text(), QStringLiteral("Drive C: 125.0 GB free of 500.0 GB (75.0% used)"));
        QCOMPARE(header.disk_progress()->value(), header.disk_progress()->maximum() * 75 / 100);
    }

    void unreadable_drive_shows_zeros_and_an_empty_bar() {
        HeaderFrame header(nullptr, {}, {}, {}, [] { return DiskInfo{}; }, false);
        QCOMPARE(header.disk_info_lbl()->text(), QStringLiteral("Drive C: 0 B free of 0 B (0.0% used)"));
        QCOMPARE(header.disk_progress()->value(), 0);
    }

    void disk_line_names_the_volume_it_was_given() {
        const DiskInfo disk = sorvanta::make_disk_info(512LL << 30, 187LL << 30);
        HeaderFrame header(nullptr, {}, {}, {}, [&] { return disk; }, false, QStringLiteral("Disk /home"));
        QCOMPARE(header.disk_info_lbl()->text(), QStringLiteral("Disk /home: 187.0 GB free of 512.0 GB (63.5% used)"));
    }
};

QTEST_MAIN(HeaderTest)
#include "header_test.moc"
