/*
 * Measures several folders in one shared walk. Each starting step points to the tally of its own
 * folder and measure_step passes that pointer down, so steps of different folders can mix on the
 * same walkers. The sums are read once the walk has run.
 */
#include "core/platform/dir_stats_many.h"

#include <utility>

#include "core/platform/dir_stats_walk.h"

namespace sorvanta {

namespace {

class KeepingVisitor {
public:
    KeepingVisitor(KeptByName kept, int max_depth) : kept_(kept), max_depth_(max_depth) {}

    // The walk's own tally stays unused: it could not tell the folders apart.
    void operator()(MeasureStep step, std::vector<MeasureStep>& subfolders, DirStats& /*tally*/) const {
        measure_step(std::move(step), kept_, max_depth_, subfolders);
    }

private:
    KeptByName kept_;
    int max_depth_;
};

}  // namespace

std::optional<MeasureStep> first_measure_step(const std::filesystem::path& folder, MeasureTally& tally) {
    const auto self = examine_path(folder);
    if (!self || self->kind != EntryKind::DIRECTORY) {
        return std::nullopt;
    }
    return MeasureStep{nullptr, folder.native(), 1, &tally};
}

std::vector<DirStats> get_dir_stats_of(const std::vector<std::filesystem::path>& folders, KeptByName kept,
                                       int max_depth) {
    std::vector<DirStats> stats(folders.size());
    try {
        // Sized once and never resized, because the steps keep pointers to its elements.
        std::vector<MeasureTally> tallies(folders.size());
        std::vector<MeasureStep> starts;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            if (max_depth < 1) {
                continue;
            }
            if (auto step = first_measure_step(folders[i], tallies[i])) {
                starts.push_back(std::move(*step));
            }
        }
        if (!starts.empty()) {
            dir_walk::SharedWalk<MeasureStep, KeepingVisitor>(std::move(starts), KeepingVisitor(kept, max_depth)).run();
        }
        // A folder without a step keeps its zero tally, so results line up with folders: if the
        // second of three is a file, two steps start and stats[1] is zero.
        for (std::size_t i = 0; i < folders.size(); ++i) {
            stats[i] = {tallies[i].bytes.load(), tallies[i].files.load()};
        }
    } catch (...) {
        // Only memory exhaustion gets here: nothing measured rather than a failed scan.
    }
    return stats;
}

}  // namespace sorvanta
