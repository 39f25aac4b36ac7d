// space_map_bench <folder> [width height]: walks the folder once, then times the Space Map's
// layout and paint of it (the whole map, every level it divides) at 1920 x 1080 or the size
// given, five times, and prints each time and the best: what the map costs apart from the walk.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "core/usage/usage_scan.h"
#include "core/usage/usage_targets.h"
#include "ui/widgets/space_map_view.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: space_map_bench <folder> [width height]\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QSize size = argc >= 4 ? QSize(std::atoi(argv[2]), std::atoi(argv[3])) : QSize(1920, 1080);
    QElapsedTimer timer;
    timer.start();
    const sorvanta::UsageTree tree = sorvanta::UsageScan(argv[1]).run();
    std::printf("walk: %lld ms, %lld files, %zu nodes\n", static_cast<long long>(timer.elapsed()),
                static_cast<long long>(tree.nodes[0].files), tree.nodes.size());
    const std::vector<sorvanta::MarkedTarget> marks;
    sorvanta::ui::SpaceMapView view;
    view.resize(size);
    view.show_folder(&tree, &marks, 0);
    long long best = -1;
    for (int run = 0; run < 5; ++run) {
        timer.restart();
        const QImage image = view.render_map(size);
        const long long elapsed = timer.elapsed();
        best = best < 0 || elapsed < best ? elapsed : best;
        std::printf("layout and paint at %dx%d: %lld ms\n", size.width(), size.height(), elapsed);
    }
    std::printf("best: %lld ms (goal <= 100)\n", best);
    return 0;
}
