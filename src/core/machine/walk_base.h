#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/machine/machine.h"
#include "core/platform/path_walk.h"

namespace sorvanta {

// The folder a walk down to target starts from: the deepest of the picture's standard folders
// (the profile, Local, Roaming, LocalLow, Temp, the Windows and program folders, the XDG folders,
// the home, the system base, the known folders of the user's own files, the folders of projects
// the user named) that the target is or lies in, compared in matching_form; empty,
// for a walk from the root, when it lies in none.
std::filesystem::path walk_base(const Machine& machine, const std::filesystem::path& target);

// The walk from that folder down to target.
PathWalk walk_from_base(const Machine& machine, const std::filesystem::path& target);

// The same for many targets: each base is brought to its compared form once, not once per target
// (a row of hundreds of targets spent most of its checks there).
class WalkBases {
public:
    explicit WalkBases(const Machine& machine);
    std::filesystem::path base_of(const std::filesystem::path& target) const;
    PathWalk walk_to(const std::filesystem::path& target) const;

private:
    std::vector<std::pair<std::filesystem::path, std::string>> bases_;
};

}  // namespace sorvanta
