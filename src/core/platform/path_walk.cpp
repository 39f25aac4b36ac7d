#include "core/platform/path_walk.h"

#include <algorithm>

#include "core/platform/path_checks.h"

namespace sorvanta {

bool climbs_out(const std::filesystem::path& path) {
    return std::any_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

PathWalk walk_path(const std::filesystem::path& base, const std::filesystem::path& target) {
    if (target.empty() || !is_absolute_path(target) || (!base.empty() && !is_absolute_path(base))) {
        return {WalkOutcome::unreadable, target};
    }
    if (climbs_out(target) || climbs_out(base)) {
        return {WalkOutcome::climbs, target};
    }
    return walk_below(base, target);
}

}  // namespace sorvanta
