#pragma once

#include "cli/commands/scan_command.h"
#include "core/cleaner.h"
#include "core/scanner.h"

namespace sorvanta::cli {

// Scan, one confirmation unless dry_run or yes, then the targets clean_selection takes cleaned
// with a progress bar and what went wrong listed. Returns the exit status.
int run_clean_command(const SystemScanner& scanner, const SystemCleaner& cleaner, const Terminal& terminal,
                  const RunOptions& options);

}  // namespace sorvanta::cli
