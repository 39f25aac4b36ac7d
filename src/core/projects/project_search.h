#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/dir_stats.h"
#include "core/platform/dir_stats_many.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// How deep below a root the search lists folders.
inline constexpr int PROJECT_SEARCH_DEPTH = 8;

// One tool's output folder found beside its project's marker.
struct ArtifactFind {
    std::filesystem::path folder;
    // The project it is named after: its own, or the root of the workspace it is a package of.
    std::filesystem::path project;
    // The folder as the project sees it: "node_modules", "packages/a/node_modules", ".angular/cache".
    std::string inside_project;
    std::string kind;
    bool always_caution = false;
    // When anything in the project outside its output last changed, in seconds since 1970; 0 when
    // nothing there tells.
    std::int64_t project_changed = 0;
    // What it holds, when the search was asked to measure; zero otherwise.
    DirStats size;
};

// The output folders of the projects below the roots, at most PROJECT_SEARCH_DEPTH folders down.
// A folder is offered only beside the marker of its kind and with the kind's own signature, never
// when it holds a marker of any kind or a .git folder itself; the search never goes through a
// link, into a found output folder, a node_modules, a .git, AppData, one of passed_over (media
// folders), a place another row offers or a protected folder. Sorted by path.
// With kept set, each output is measured as get_dir_stats_of measures it, leaving out what kept
// holds, on the walkers of the search itself: one stack of folders keeps every walker busy until
// the last, where a measurement beside the search would compete with it for the same helpers.
std::vector<ArtifactFind> find_artifacts(const std::vector<std::filesystem::path>& roots,
                                         const std::vector<std::filesystem::path>& passed_over,
                                         const std::vector<std::filesystem::path>& offered_elsewhere,
                                         const ProtectedLocations& protected_locations, KeptByName kept = nullptr);

}  // namespace sorvanta
