#include "core/cleaner.h"

namespace sorvanta {

CleanProgressReport SystemCleaner::clean_targets(const TargetList& targets, bool, bool,
                                                 const CleanProgressCallback&) const {
    CleanProgressReport report;
    report.total_items = static_cast<std::int64_t>(targets.size());
    report.finished = true;
    return report;
}

}  // namespace sorvanta
