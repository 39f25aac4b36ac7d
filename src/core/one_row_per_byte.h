#pragma once

#include "core/records/models.h"
#include "core/safety/entries_in_use.h"

namespace sorvanta {

// Gives every byte to one row, once every row has run: a target lying inside another target's
// folder is the inner one's alone. The nearest target holding others gets a filter that keeps
// their paths, and their bytes and items leave its size, so the sizes add up to what a clean
// frees, unticking the inner target holds, and the inner one is cleaned its own way (to the bin,
// say) while the outer is deleted around it. A holder left with nothing of its own is not
// offered, nor is a target at the very place of an earlier one that takes it whole. The order of
// what stays is kept. in_use measures a holder again whose own filter narrows what it takes.
TargetList one_row_per_byte(TargetList targets, const EntriesInUse& in_use);

}  // namespace sorvanta
