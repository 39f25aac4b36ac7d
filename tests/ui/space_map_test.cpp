// The Space Map tab over the real services in a fixture home: the squarified layout's properties,
// the map drawn (written to space-map.png to be looked at), hover, zoom and up by mouse and keys,
// the npm cache the scan offers lit as Safe junk, the Recycle Bin refused for the home itself and
// done only after a yes, the file then found in the fixture's Trash by its SHA-1 and the map
// updated without a new walk.
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>

#include "support/fixture.h"
#include "ui/services.h"
#include "ui/widgets/space_map_layout.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/space_map_tab.h"
#include "ui/widgets/space_map_view.h"

using namespace sorvanta;
using namespace sorvanta::ui;
namespace core_test = sorvanta::test;
namespace fs = std::filesystem;

namespace {

constexpr int WALK_TIMEOUT_MS = 60000;

QByteArray sha1_of(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

void write_random(const fs::path& path, std::size_t size, unsigned seed) {
    fs::create_directories(path.parent_path());
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xFFU);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

class SpaceMapTest : public QObject {
    Q_OBJECT

private slots:
    void squarified_areas_follow_the_sizes() {
        std::mt19937 random(40);
        const std::vector<std::size_t> counts{1, 2, 7, 40, 300};
        const std::vector<QRectF> areas{QRectF(0, 0, 1920, 1080), QRectF(10, 20, 300, 900), QRectF(0, 0, 64, 64)};
        for (const std::size_t count : counts) {
            for (const QRectF& area : areas) {
                std::vector<double> sizes(count);
                for (double& size : sizes) {
                    size = std::exp(std::uniform_real_distribution<double>(0.0, 12.0)(random));
                }
                std::sort(sizes.rbegin(), sizes.rend());
                const double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
                const std::vector<QRectF> rects = squarify(sizes, area);
                double covered = 0.0;
                double worst_ratio = 0.0;
                for (std::size_t i = 0; i < count; ++i) {
                    const double expected = sizes[i] / total * area.width() * area.height();
                    const double got = rects[i].width() * rects[i].height();
                    // Within a pixel's width along the tile's longer side.
                    QVERIFY2(std::abs(got - expected) <= std::max(rects[i].width(), rects[i].height()) + 1e-6,
                             qPrintable(QStringLiteral("tile %1 of %2: %3 for %4").arg(i).arg(count).arg(got).arg(expected)));
                    QVERIFY(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(rects[i]));
                    covered += got;
                    if (sizes[i] >= total / 20) {
                        worst_ratio = std::max(worst_ratio, std::max(rects[i].width() / rects[i].height(),
                                                                     rects[i].height() / rects[i].width()));
                    }
                }
                QVERIFY(std::abs(covered - area.width() * area.height()) < 1.0);
                // The tiles of a twentieth of the whole or more stay near square, unless the area
                // itself is a strip.
                const double area_ratio = std::max(area.width() / area.height(), area.height() / area.width());
                if (count > 1) {
                    QVERIFY2(worst_ratio <= std::max(6.0, area_ratio), qPrintable(QString::number(worst_ratio)));
                }
            }
        }
        const std::vector<QRectF> none = squarify({0.0, 0.0}, QRectF(0, 0, 10, 10));
        QVERIFY(none[0].isEmpty() && none[1].isEmpty());
    }

    void the_map_of_a_home_with_its_junk_lit() {
        core_test::TempDir dir;
        const fs::path home = dir / "home";
        core_test::EnvOverride home_variable("HOME", home);
        core_test::EnvOverride data("XDG_DATA_HOME", home / ".local" / "share");
        core_test::EnvOverride cache("XDG_CACHE_HOME", std::nullopt);
        core_test::EnvOverride config("XDG_CONFIG_HOME", std::nullopt);
        write_random(home / ".npm" / "_cacache" / "content-v2" / "blob", 3'000'000, 1);
        write_random(home / ".npm" / "_cacache" / "index-v5" / "bucket", 400'000, 2);
        write_random(home / "Videos" / "holiday.mkv", 6'000'000, 3);
        write_random(home / "Videos" / "clip.mp4", 1'500'000, 4);
        write_random(home / "Pictures" / "2026" / "IMG_0001.jpg", 2'000'000, 5);
        write_random(home / "Pictures" / "2026" / "IMG_0002.jpg", 900'000, 6);
        write_random(home / "Projects" / "app" / "disk.iso", 2'500'000, 7);
        for (int i = 0; i < 30; ++i) {
            write_random(home / "Projects" / "app" / "src" / ("file" + std::to_string(i) + ".cpp"), 5000, 10U + i);
        }
        fs::create_directories(home / ".local" / "share");
        const QByteArray movie_sha1 = sha1_of(home / "Videos" / "holiday.mkv");

        SpaceMapTab tab(nullptr, system_services({}));
        int questions = 0;
        bool answer = false;
        tab.set_confirmation([&](const QString&) {
            ++questions;
            return answer;
        });
        tab.resize(1400, 800);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.measure(dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(tab.tree() != nullptr && !tab.measuring(), WALK_TIMEOUT_MS);
        const UsageTree& tree = *tab.tree();
        QCOMPARE(tree.nodes[0].files, 37);

        // Into the home by a double click on its tile, up again with Backspace and Alt+Up.
        SpaceMapView* map = tab.map();
        const UsageId home_id = tree.find(home);
        QVERIFY(home_id != NO_USAGE_NODE);
        const QRectF home_tile = map->tile_of(MapItem{home_id, std::nullopt, false});
        QVERIFY(!home_tile.isEmpty());
        QVERIFY(map->hover_text_at(home_tile.center()).contains(QString::fromStdString(home.string())));
        QTest::mouseDClick(map, Qt::LeftButton, {}, home_tile.center().toPoint());
        QCOMPARE(map->folder(), home_id);
        QVERIFY(tab.breadcrumb_text().endsWith(QStringLiteral("home")));
        QTest::keyClick(map, Qt::Key_Backspace);
        QCOMPARE(map->folder(), UsageId{0});
        QTest::mouseClick(map, Qt::LeftButton, {}, home_tile.center().toPoint());
        QCOMPARE(tab.selected().node, home_id);
        QTest::keyClick(map, Qt::Key_Return);
        QCOMPARE(map->folder(), home_id);

        // The npm cache is a target of the scan: its tile is lit and says so.
        const UsageId npm = tree.find(home / ".npm" / "_cacache");
        QVERIFY(npm != NO_USAGE_NODE);
        const UsageId npm_folder = tree.find(home / ".npm");
        QTest::mouseDClick(map, Qt::LeftButton, {}, map->tile_of(MapItem{npm_folder, std::nullopt, false}).center().toPoint());
        QCOMPARE(map->folder(), npm_folder);
        const QRectF npm_tile = map->tile_of(MapItem{npm, std::nullopt, false});
        QVERIFY(!npm_tile.isEmpty());
        QVERIFY2(map->hover_text_at(npm_tile.center()).contains(QStringLiteral("Safe junk: ")),
                 qPrintable(map->hover_text_at(npm_tile.center())));
        QTest::keyClick(map, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(map->folder(), home_id);

        // Rendered for a person to look at, and timed at 1920 x 1080.
        QElapsedTimer timer;
        timer.start();
        const QImage picture = map->render_map(QSize(1920, 1080));
        qInfo("layout and paint at 1920 x 1080: %lld ms", static_cast<long long>(timer.elapsed()));
        QVERIFY(picture.save(QStringLiteral("space-map.png")));
        QVERIFY(tab.grab().save(QStringLiteral("space-map-tab.png")));

        // The home itself never goes to the bin, and nobody is asked.
        tab.select(MapItem{home_id, std::nullopt, false});
        tab.recycle_selected();
        QCOMPARE(questions, 0);
        QVERIFY2(tab.message().contains(QStringLiteral("stays")), qPrintable(tab.message()));
        QVERIFY(fs::exists(home));

        // A file: nothing moves on a no; on a yes it is in the Trash, the same bytes, and the
        // map has lost it without a new walk.
        const UsageId videos = tree.find(home / "Videos");
        const std::int64_t videos_before = tree.nodes[videos].logical_bytes;
        tab.select(MapItem{videos, std::size_t{0}, false});
        tab.recycle_selected();
        QCOMPARE(questions, 1);
        QVERIFY(fs::exists(home / "Videos" / "holiday.mkv"));
        answer = true;
        tab.recycle_selected();
        QCOMPARE(questions, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!fs::exists(home / "Videos" / "holiday.mkv"), 10000);
        QTRY_VERIFY(tab.message().contains(QStringLiteral("Moved")));
        QCOMPARE(sha1_of(home / ".local" / "share" / "Trash" / "files" / "holiday.mkv"), movie_sha1);
        QCOMPARE(tab.tree()->nodes[videos].logical_bytes, videos_before - 6'000'000);

        // A target is cleaned the cleaner's way, after a yes, and leaves the map.
        const std::int64_t home_before = tab.tree()->nodes[home_id].logical_bytes;
        const std::int64_t npm_bytes = tab.tree()->nodes[npm].logical_bytes;
        tab.select(MapItem{npm, std::nullopt, false});
        tab.clean_selected();
        QCOMPARE(questions, 2);
        auto* confirmation = tab.findChild<CleanConfirmationModal*>();
        QVERIFY(confirmation != nullptr);
        QCOMPARE(confirmation->targets().size(), std::size_t{1});
        QVERIFY(fs::exists(home / ".npm" / "_cacache" / "content-v2" / "blob"));
        confirmation->confirm_check()->setChecked(true);
        QTest::mouseClick(confirmation->btn_delete(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(tab.message().startsWith(QStringLiteral("Cleaned")), 20000);
        QVERIFY(!fs::exists(home / ".npm" / "_cacache" / "content-v2" / "blob"));
        QCOMPARE(tab.tree()->nodes[npm].kind, UsageNodeKind::REMOVED);
        QCOMPARE(tab.tree()->nodes[home_id].logical_bytes, home_before - npm_bytes);
        QVERIFY(fs::exists(home / "Pictures" / "2026" / "IMG_0001.jpg"));
    }
};

QTEST_MAIN(SpaceMapTest)
#include "space_map_test.moc"
