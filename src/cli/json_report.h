#pragma once

#include <string>

#include "core/records/models.h"

namespace sorvanta::cli {

inline constexpr int JSON_VERSION = 1;

// The scan as one JSON document: totals, then categories and targets in scan order.
// filter is what every target left out, or null.
std::string scan_json(const ScanResult& result, bool is_admin, const CleanFilter* filter = nullptr);

// A clean run as one JSON document: the totals, what was skipped or failed, one entry per
// target handled, then the targets found that the run did not take. interrupted tells a run
// stopped by Ctrl+C from a complete one.
std::string clean_json(const CleanProgressReport& report, bool dry_run, bool interrupted, const TargetList& left_alone,
                       const CleanFilter* filter = nullptr);

}  // namespace sorvanta::cli
