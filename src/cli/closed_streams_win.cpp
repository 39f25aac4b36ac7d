#include "cli/closed_streams.h"

namespace sorvanta::cli {

// Windows hands out handles, not the lowest free number: a missing standard handle is never given
// to a file the program opens, and writes to it simply fail.
void stand_in_for_closed_streams() {}

}  // namespace sorvanta::cli
