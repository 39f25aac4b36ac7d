#pragma once

#include <filesystem>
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

}  // namespace sorvanta
