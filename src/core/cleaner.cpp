#include "core/cleaner.h"

#include <exception>
#include <optional>

#include "core/utils/recycle_bin.h"

namespace sorvanta {

namespace {

std::string failure(const CleanTarget& target, std::string_view text) {
    return "Failed to clean '" + target.name + "': " + std::string(text);
}

}  // namespace

SystemCleaner::SystemCleaner() : SystemCleaner(DiskOperations{}) {}

SystemCleaner::SystemCleaner(DiskOperations disk) : disk_(std::move(disk)) {
    if (!disk_.recycle) {
        disk_.recycle = move_to_recycle_bin;
    }
}

void SystemCleaner::_force_remove_readonly(const FailedStep& step) {
    if (step.clear_readonly) {
        step.clear_readonly();
    }
    if (step.retry) {
        step.retry();
    }
}

void SystemCleaner::clean_one(const CleanTarget& target, const ProtectedLocations& protected_locations,
                              bool use_recycle_bin, CleanProgressReport& report) const {
    // A relative path would resolve against whatever the working folder happens to be.
    if (!is_absolute_path(target.path)) {
        report.errors.push_back(failure(target, "not an absolute path"));
        return;
    }
    if (!disk_.exists(target.path)) {
        report.freed_bytes += target.size_bytes;
        return;
    }
    if (protected_locations.guards(target.path)) {
        report.errors.push_back(failure(target, "protected location"));
        return;
    }
    if (use_recycle_bin && target.safety_level != SafetyLevel::SAFE && disk_.recycle(target.path)) {
        report.freed_bytes += target.size_bytes;
        return;
    }
    const RemovalResult result = disk_.remove(target.path, protected_locations, _force_remove_readonly);
    if (result.outcome == RemovalOutcome::protected_location) {
        report.errors.push_back(failure(target, "protected location"));
        return;
    }
    if (result.outcome == RemovalOutcome::top_is_link) {
        report.errors.push_back(failure(target, "the path is a link; links are never followed or removed"));
        return;
    }
    if (disk_.exists(target.path)) {
        report.skipped.push_back("Locked file in use: " + target.name);
    } else {
        report.freed_bytes += target.size_bytes;
    }
}

CleanProgressReport SystemCleaner::clean_targets(const TargetList& targets, bool dry_run, bool use_recycle_bin,
                                                 const CleanProgressCallback& progress_callback) const {
    CleanProgressReport report;
    report.total_items = static_cast<std::int64_t>(targets.size());
    std::optional<ProtectedLocations> protected_locations;
    if (!dry_run && !targets.empty()) {
        try {
            protected_locations = disk_.protected_locations();
        } catch (...) {
            // Without the protected set nothing can be judged safe to remove: every target fails below.
        }
    }
    static const CleanTarget missing{};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const CleanTarget& target = targets[i] ? *targets[i] : missing;
        report.completed_items = static_cast<std::int64_t>(i + 1);
        report.current_item = target.name + " (" + target.formatted_size() + ")";
        if (dry_run) {
            report.freed_bytes += target.size_bytes;
        } else {
            try {
                if (!protected_locations) {
                    report.errors.push_back(failure(target, "the protected locations could not be read"));
                } else {
                    clean_one(target, *protected_locations, use_recycle_bin, report);
                }
            } catch (const std::exception& error) {
                report.errors.push_back(failure(target, error.what()));
            } catch (...) {
                report.errors.push_back(failure(target, "unknown error"));
            }
        }
        if (i + 1 == targets.size()) {
            report.finished = true;
        }
        if (progress_callback) {
            progress_callback(report);
        }
    }
    report.finished = true;
    return report;
}

}  // namespace sorvanta
