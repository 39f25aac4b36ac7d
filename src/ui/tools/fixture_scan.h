#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/models.h"
#include "ui/services.h"

namespace sorvanta::ui::fixture {

// A scan result as a typical Windows machine would give it, with made-up paths: every category,
// Safe, Recommended and Caution targets (those start unchecked), an orphaned folder among them.
ScanResult sample_scan_result();

// target_count targets spread over the five detector categories, for measuring the tree.
ScanResult large_scan_result(std::size_t target_count);

// Reports for the targets as a clean would, without touching any file: a dry run frees
// everything, a real run reports the temporary folders (the kept ones) as locked, as programs
// hold files open there. With use_recycle_bin the Recommended and Caution targets go to the
// Recycle Bin, but one over RECYCLE_BIN_LIMIT is too big for it and is deleted instead.
CleanProgressReport simulated_clean(const TargetList& targets, bool dry_run, bool use_recycle_bin,
                                    const CleanProgressCallback& progress);
inline constexpr std::int64_t RECYCLE_BIN_LIMIT = std::int64_t{3} << 30;

// The window's services over the sample result (whatever the filter), the simulated clean, a fixed boost result and
// fixed disk and memory figures; the user is not an administrator.
DesktopServices sample_services();

}  // namespace sorvanta::ui::fixture
