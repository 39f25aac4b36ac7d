#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "core/platform/system_info.h"
#include "support/fake_engine.h"
#include "ui/background.h"
#include "ui/theme.h"
#include "ui/widgets/boost_tab.h"

using namespace sorvanta;
using namespace sorvanta::ui;

namespace {

constexpr std::int64_t MB = 1024 * 1024;
const QStringList READY{"System Optimizer Ready.",
                        "Click 'Run One-Click Game Boost' to optimize RAM, GPU caches, and network latency."};

}  // namespace

class BoostTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void starts_ready_with_the_gauge() {
        int reads = 0;
        GameBoostTab tab(nullptr, {}, [&] {
            ++reads;
            return make_ram_info(16LL << 30, 4LL << 30);
        });
        QCOMPARE(reads, 1);
        QCOMPARE(tab.lbl_ram_title()->text(), QStringLiteral("System RAM Memory: 12.0 GB Used (75.0%)"));
        QCOMPARE(tab.ram_progress()->value(), tab.ram_progress()->maximum() * 3 / 4);
        QCOMPARE(tab.lbl_total_ram()->text(), QStringLiteral("Total: 16.0 GB"));
        QCOMPARE(tab.lbl_avail_ram()->text(), QStringLiteral("Available: 4.0 GB"));
        QCOMPARE(test::log_lines(tab.log_box()), READY);
        QCOMPARE(tab.btn_boost()->text(), QStringLiteral("⚡ RUN ONE-CLICK GAME BOOST"));
    }

    void a_boost_logs_its_outcome_data() {
        QTest::addColumn<bool>("dns");
        QTest::addColumn<qint64>("gpu");
        QTest::addColumn<qint64>("ram");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("with the DNS flush")
            << true << qint64{640 * MB} << qint64{180 * MB}
            << QStringList{"[RAM] Trimmed memory across 12 active background processes.",
                           "[RAM] Reclaimed 180.0 MB of physical RAM!",
                           "[GPU] Cleared 640.0 MB of compiled GPU Shader Caches.",
                           "[NET] Flushed Windows DNS Resolver Cache successfully.",
                           "=== BOOST COMPLETE ===",
                           "Total Space & Memory Reclaimed: 820.0 MB",
                           ""};
        QTest::newRow("without the DNS flush or shader caches")
            << false << qint64{0} << qint64{180 * MB}
            << QStringList{"[RAM] Trimmed memory across 12 active background processes.",
                           "[RAM] Reclaimed 180.0 MB of physical RAM!",
                           "[GPU] Cleared 0 B of compiled GPU Shader Caches.",
                           "[NET] The DNS resolver cache was not flushed: ipconfig.exe /flushdns exited with status 1.",
                           "=== BOOST COMPLETE ===",
                           "Total Space & Memory Reclaimed: 180.0 MB",
                           ""};
        // The memory in use did not drop: nothing is claimed, however many processes were trimmed.
        QTest::newRow("with no measurable change in memory")
            << false << qint64{0} << qint64{0}
            << QStringList{"[RAM] Trimmed memory across 12 active background processes.",
                           "[RAM] No measurable change in the physical RAM in use.",
                           "[GPU] Cleared 0 B of compiled GPU Shader Caches.",
                           "[NET] The DNS resolver cache was not flushed: ipconfig.exe /flushdns exited with status 1.",
                           "=== BOOST COMPLETE ===",
                           "Total Space & Memory Reclaimed: 0 B",
                           ""};
    }

    void a_boost_logs_its_outcome() {
        QFETCH(bool, dns);
        QFETCH(qint64, gpu);
        QFETCH(qint64, ram);
        QFETCH(QStringList, lines);
        auto gate = std::make_shared<test::Gate>();
        std::atomic<int> ram_reads{0};
        GameBoostTab tab(
            nullptr,
            [gate, dns, gpu, ram] {
                gate->wait();
                BoostResult result;
                result.ram_freed_bytes = ram;
                result.gpu_freed_bytes = gpu;
                result.processes_trimmed = 12;
                result.dns_flushed = dns;
                if (!dns) {
                    result.dns_problem = "ipconfig.exe /flushdns exited with status 1";
                }
                return result;
            },
            [&] {
                ram_reads.fetch_add(1);
                return make_ram_info(16LL << 30, 4LL << 30);
            });

        QTest::mouseClick(tab.btn_boost(), Qt::LeftButton);
        QVERIFY(!tab.btn_boost()->isEnabled());
        QCOMPARE(tab.btn_boost()->text(), QStringLiteral("⏳ Optimizing Performance..."));
        const QStringList started = READY + QStringList{"", "[BOOST] Starting Game Boost pipeline..."};
        QCOMPARE(test::log_lines(tab.log_box()), started);

        gate->open();
        QTRY_VERIFY(tab.btn_boost()->isEnabled());
        QCOMPARE(tab.btn_boost()->text(), QStringLiteral("⚡ RUN ONE-CLICK GAME BOOST"));
        QCOMPARE(ram_reads.load(), 2);
        QCOMPARE(test::log_lines(tab.log_box()), started + lines);
        // The card says it too, where the user looks after pressing the button.
        QCOMPARE(tab.lbl_boost_note()->isHidden(), dns);
        if (!dns) {
            QCOMPARE(tab.lbl_boost_note()->text(),
                     QStringLiteral("Last boost: the DNS flush failed (ipconfig.exe /flushdns exited with status 1)."));
        }
        QTRY_VERIFY(!background_work_running());
    }

    void a_boost_outliving_the_tab_is_dropped() {
        auto gate = std::make_shared<test::Gate>();
        auto tab = std::make_unique<GameBoostTab>(
            nullptr,
            [gate] {
                gate->wait();
                return BoostResult{};
            },
            [] { return RamInfo{}; });
        tab->on_boost_click();
        tab.reset();
        gate->open();
        QTRY_VERIFY(!background_work_running());
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(BoostTabTest)
#include "boost_tab_test.moc"
