#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "core/records/models.h"

namespace sorvanta::cli {

// A count with the word that agrees with it: "1 target", "2 targets".

// Above the question (and with --yes in its place): every Caution target about to be deleted,
// with name, size and path and its description on the line below, under a yellow heading. Prints
// nothing when there is none.
void print_caution_list(std::ostream& out, const TargetList& targets);

// With --yes in place of that list, when the run leaves Caution targets alone: one yellow line
// with their count and size and how to take them. Prints nothing when it leaves none.
void print_caution_left_alone(std::ostream& out, const TargetList& left_alone);

// The closing lines of a clean: the finished line (or, when interrupted, how far it got), then
// each skipped entry in yellow and each error in red on its own line, then a one-line count.
void print_clean_summary(std::ostream& out, const CleanProgressReport& report, bool interrupted);

// 0 when everything asked was done, 1 when something was skipped or failed, 130 when interrupted.
int clean_exit_status(const CleanProgressReport& report, bool interrupted);

}  // namespace sorvanta::cli
