#pragma once

#include <filesystem>
#include <memory>

namespace sorvanta {

enum class WalkOutcome {
    clear,         // every folder on the way is a real folder, and the last component is no link
    through_link,  // a component is a link, junction, mount point or other reparse point
    missing,       // a component is not there, or is a file where a folder should be
    unreadable,    // a folder on the way could not be opened or examined
    climbs,        // the path holds "..", or does not lie below the base at all
};

// The folder holding a walk's target, held open as the walk reached it (per platform).
class WalkedFolder;

struct PathWalk {
    WalkOutcome outcome = WalkOutcome::unreadable;
    // The component the walk stopped at (the link, the missing name); empty when it is clear.
    std::filesystem::path at;
    // Whether that component is the target itself rather than a folder on the way to it.
    bool at_target = false;
    // For a clear walk, or one that stopped at the target, the folder holding the target: whoever
    // acts on the target later opens that folder again by path and must find this very one there,
    // not a folder a link swapped in since. Null when the target is the base.
    std::shared_ptr<const WalkedFolder> holder = nullptr;
};

// Walks from base down to target one component at a time, each opened relative to the folder
// before it and never through a link, so what the walk finds is what a path-following open
// would have reached. The base itself is trusted as it is spelled (a standard folder, judged by
// the rules that chose it); an empty base walks from the root. A ".." anywhere in the target is
// refused rather than resolved: below a link it climbs out of the link's target, not the path.
PathWalk walk_path(const std::filesystem::path& base, const std::filesystem::path& target);

// Whether a component of the path is "..".
bool climbs_out(const std::filesystem::path& path);

// The platform part: target already checked for "..".
PathWalk walk_below(const std::filesystem::path& base, const std::filesystem::path& target);

}  // namespace sorvanta
