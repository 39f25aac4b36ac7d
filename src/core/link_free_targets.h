#pragma once

#include <string>
#include <vector>

#include "core/machine/machine.h"
#include "core/records/models.h"

namespace sorvanta {

// The targets whose every folder, from the standard folder each lies in down to the target
// itself, is a real folder. Each target reached through a link, a mount point or with ".." is
// left out with a line in notes saying which; one the walk cannot finish (gone, unreadable) is
// kept, for the clean to judge again when its turn comes.
TargetList link_free_targets(TargetList targets, const Machine& machine, std::vector<std::string>& notes);

}  // namespace sorvanta
