#pragma once

#include <functional>

#include "core/models.h"

namespace sorvanta {

// Receives its own copy of the report after every target, on the thread running the clean.
using CleanProgressCallback = std::function<void(CleanProgressReport)>;

class SystemCleaner {
public:
    CleanProgressReport clean_targets(const TargetList& targets, bool dry_run = false, bool use_recycle_bin = false,
                                      const CleanProgressCallback& progress_callback = {}) const;
};

}  // namespace sorvanta
