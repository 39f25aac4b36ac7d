#pragma once

#include <istream>
#include <ostream>

#include "cli/term.h"

namespace sorvanta::cli {

// Asks a yes/no question until the answer is y, yes, n or no (any case). The end of the input
// counts as no: nothing is ever done without an explicit yes.
bool confirm(std::ostream& out, std::istream& in, const Line& question);

}  // namespace sorvanta::cli
