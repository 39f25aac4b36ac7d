/*
 * Sorts targets by how the walk down to each one ends, dropping those that pass through a link or
 * climb with '..' and noting why.
 */
#include "core/link_free_targets.h"

#include "core/machine/walk_base.h"
#include "core/text/path_text.h"

namespace sorvanta {

TargetList link_free_targets(TargetList targets, const Machine& machine, std::vector<std::string>& notes) {
    TargetList kept;
    kept.reserve(targets.size());
    const WalkBases bases(machine);
    for (TargetPtr& target : targets) {
        // An empty pointer is dropped without a note, as it has no name or path to report.
        if (!target) {
            continue;
        }
        const PathWalk walk = bases.walk_to(target->path);
        const std::string where = target->name + ": " + path_to_utf8(target->path);
        if (walk.outcome == WalkOutcome::through_link) {
            notes.push_back(where + " is reached through a link (" + path_to_utf8(walk.at) + "); skipped");
        } else if (walk.outcome == WalkOutcome::climbs) {
            notes.push_back(where + " climbs out of its folder with '..'; skipped");
        } else {
            kept.push_back(std::move(target));
        }
    }
    // What is kept stays in the order it came in.
    return kept;
}

}  // namespace sorvanta
