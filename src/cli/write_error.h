#pragma once

#include <string>

namespace sorvanta::cli {

// The system's own words for why a write on this thread just failed. Cleared before the write, so
// a reason left over from an earlier call is never blamed. POSIX gives errno; on Windows the error
// of the failed WriteFile comes first, since the C runtime folds several of them (a pipe being
// closed among them) into EINVAL, "Invalid argument". Empty when the system gave no reason.
void clear_write_error();
std::string write_error_text();

}  // namespace sorvanta::cli
