#pragma once

#include <iosfwd>
#include <memory>

#include "cli/filters.h"
#include "cli/term.h"
#include "core/cleaner.h"
#include "core/records/models.h"
#include "core/rules/winapp2_file.h"
#include "core/scanner.h"

namespace sorvanta::cli {

// Where a terminal run writes and reads; tests capture both.
struct Terminal {
    std::ostream& out;
    std::istream& in;
    bool interactive = false;  // spinner animation only on a real terminal
    // Live lines (status, progress bar) redrawn in place with cursor codes; off for pipes and files,
    // where the progress bar is written once at its final state.
    bool live = true;
    // The scanner's failure lines, when they pass through here: while the status line shows they
    // are printed above it.
    LineRelay* scan_messages = nullptr;
};

struct RunOptions {
    bool dry_run = false;
    // Exactly one JSON document on the output and nothing else.
    bool json = false;
    // Clean without asking.
    bool yes = false;
    // Send the Recommended and Caution targets to the Recycle Bin; Safe ones are deleted.
    bool recycle = false;
    // The cleaning rules --rules gave, read before the scan.
    std::vector<Winapp2Document> cleaning_rules;
    // The folders --projects named, absolute, searched for projects' build output too.
    std::vector<std::filesystem::path> project_roots;
    TargetFilter filter;
    // What every target leaves out, at scan and clean alike (--older-than, --exclude); null for
    // nothing.
    std::shared_ptr<const CleanFilter> clean_filter;
    // Asked between the targets of a clean; true stops it there (Ctrl+C).
    CleanStopRequest stop_requested;
};

// Banner, privilege line, live status during the scan and the analysis table of the targets the
// filter lets through, which are returned; each target measured under clean_filter when one is set.
ScanResult scan_and_show(const SystemScanner& scanner, const Terminal& terminal, const TargetFilter& filter = {},
                        const std::shared_ptr<const CleanFilter>& clean_filter = nullptr);

// The scan with nothing on the output, its targets those options.filter lets through: for the JSON
// documents.
ScanResult quiet_scan(const SystemScanner& scanner, const RunOptions& options);

// The scan command: the report above, or its JSON document. Returns the exit status.
int run_scan_command(const SystemScanner& scanner, const Terminal& terminal, const RunOptions& options);

}  // namespace sorvanta::cli
