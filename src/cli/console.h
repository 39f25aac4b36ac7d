#pragma once

#include <iosfwd>

#include "core/models.h"
#include "core/scanner.h"

namespace sorvanta::cli {

// Where a terminal run writes and reads; tests capture both.
struct Terminal {
    std::ostream& out;
    std::istream& in;
    bool interactive = false;  // spinner animation only on a real terminal
};

Terminal standard_terminal();

// Banner, privilege line, live status during the scan and the analysis table.
ScanResult run_cli_scan(const SystemScanner& scanner, const Terminal& terminal);
ScanResult run_cli_scan();

// Scan, one confirmation unless dry_run, then every target found cleaned with a progress bar.
// Returns the process exit status.
int run_cli_clean(const SystemScanner& scanner, const Terminal& terminal, bool dry_run);
int run_cli_clean(bool dry_run = false);

}  // namespace sorvanta::cli
