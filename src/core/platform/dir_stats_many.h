#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/platform/dir_stats.h"

namespace sorvanta {

// Whether an entry, told by its own name (UTF-8) alone, is left out of a measurement: a folder
// with everything in it.
using KeptByName = bool (*)(std::string_view name, bool folder);

// Each folder measured as get_dir_stats measures one (regular files, links neither followed nor
// counted, nothing deeper than max_depth), all of them side by side on the same walkers, leaving
// out every entry kept holds. A folder that is not one measures zero.
std::vector<DirStats> get_dir_stats_of(const std::vector<std::filesystem::path>& folders, KeptByName kept,
                                       int max_depth = DEFAULT_MAX_DEPTH);

// What one measurement has summed so far, from any of the walkers.
struct MeasureTally {
    std::atomic<std::int64_t> bytes{0};
    std::atomic<std::int64_t> files{0};
};

class ScopedFd;

// One folder of a measurement, for a walk that has other work on the same stack of folders (the
// search for projects' outputs measures each as it finds it, where a measurement beside the
// search would compete with it for the same helpers).
struct MeasureStep {
    // The descriptor name is opened below where the system has them; null for a whole path.
    std::shared_ptr<const ScopedFd> parent;
    std::filesystem::path::string_type name;
    int depth = 1;
    MeasureTally* tally = nullptr;
};

// The first step of measuring folder into tally as get_dir_stats_of measures it; none when it is
// not a folder.
std::optional<MeasureStep> first_measure_step(const std::filesystem::path& folder, MeasureTally& tally);

// Sums the step's own files into its tally; its subfolders, as steps, go to next.
void measure_step(MeasureStep step, KeptByName kept, int max_depth, std::vector<MeasureStep>& next);

}  // namespace sorvanta
