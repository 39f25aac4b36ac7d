#pragma once

#include <istream>
#include <ostream>

#include "cli/term.h"

namespace sorvanta::cli {

// Asks a yes/no question until the answer is y, yes, n or no (any case). The end of the input
// counts as no, and so does a question that could not be written: nothing is ever done without an
// explicit yes to a question that was shown.
bool confirm(std::ostream& out, std::istream& in, const Line& question);

}  // namespace sorvanta::cli
