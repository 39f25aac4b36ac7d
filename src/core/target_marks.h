#pragma once

#include <filesystem>
#include <functional>

#include "core/platform/recycle_bin.h"
#include "core/records/models.h"

namespace sorvanta {

// What the engine says of a target before it is cleaned, so a front-end that shows it says the
// same as the clean does.

// With the Recycle Bin asked for, whether the cleaner moves the target there: whatever is not
// Safe, unless it is the bin or lies in it already (that is emptied, never moved into itself).
bool goes_to_recycle_bin(const CleanTarget& target,
                         const std::function<bool(const std::filesystem::path&)>& in_recycle_bin = lies_in_recycle_bin);

// Whether the user should look at the target before it goes: Caution, application leftovers and
// executables dropped in Temp.
bool wants_a_look(const CleanTarget& target);

// A folder offered by inference or by the user's own rules rather than by a well-known place: the
// orphaned application data (the only Caution targets among the leftovers) and a rule's folders.
bool is_custom_find(const CleanTarget& target);

}  // namespace sorvanta
