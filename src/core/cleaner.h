#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/machine/machine.h"
#include "core/platform/path_checks.h"
#include "core/records/models.h"
#include "core/platform/path_walk.h"
#include "core/platform/recycle_bin.h"
#include "core/platform/remove_tree/remove_tree.h"

namespace sorvanta {

// Receives its own copy of the report after every target, on the thread running the clean.
using CleanProgressCallback = std::function<void(CleanProgressReport)>;
// Asked before every target; true ends the run there and leaves the rest untouched.
using CleanStopRequest = std::function<bool()>;

// Whether anything at the path changed within IN_USE_PERIOD of now.
bool in_use_by_age(const std::filesystem::path& path);

// What a clean does to the disk. Tests replace parts of it to watch or refuse the calls.
struct DiskOperations {
    std::function<RemovalResult(const std::filesystem::path&, const ProtectedLocations&, const RetryHook&, TopFolder,
                                const SpareEntry&, const KeepEntry&, const WalkedFolder*)>
        remove = remove_tree;
    // Whether what is at the path, in a temporary folder, is in use at this moment; by default
    // only its age tells.
    std::function<bool(const std::filesystem::path&)> in_use = in_use_by_age;
    std::function<RecycleResult(const std::filesystem::path&, const WalkedFolder*)> recycle;
    // Whether the path is the Recycle Bin or lies in it: what is there is emptied, never moved into
    // the bin it is already in.
    std::function<bool(const std::filesystem::path&)> in_recycle_bin = lies_in_recycle_bin;
    std::function<bool(const std::filesystem::path&)> exists = path_exists;
    // How the path is reached from the standard folder it lies in: a target is cleaned only when
    // every folder on the way is a real one. Without a machine, walked from the root.
    std::function<PathWalk(const std::filesystem::path&)> walk = [](const std::filesystem::path& path) {
        return walk_path({}, path);
    };
    // The protected locations as they are when a real clean starts, looked up afresh every time.
    std::function<ProtectedLocations()> protected_locations = ProtectedLocations::of_this_system;
};

// The real disk operations, with the protected locations looked up from the machine's folders and
// what is in use judged with its sign-in commands too.
DiskOperations disk_operations_of(std::shared_ptr<const Machine> machine);

class SystemCleaner {
public:
    // A cleaner of the machine: its protected folders are looked up again at every clean, so a
    // folder replaced since the scan is judged as it is now.
    explicit SystemCleaner(std::shared_ptr<const Machine> machine);
    explicit SystemCleaner(DiskOperations disk);

    // Never throws: every failure ends up in the report's errors or skipped lists. A run stopped
    // early returns the report of the targets handled so far, marked finished.
    CleanProgressReport clean_targets(const TargetList& targets, bool dry_run = false, bool use_recycle_bin = false,
                                      const CleanProgressCallback& progress_callback = {},
                                      const CleanStopRequest& stop_requested = {}) const;

    // The retry hook of tree removal: clears the read-only state in the way and runs the failed
    // step once more. A second failure is left alone, and the removal goes on with the rest.
    static void clear_readonly_and_retry(const FailedStep& step);

private:
    TargetOutcome clean_one(const CleanTarget& target, const ProtectedLocations& protected_locations, bool use_recycle_bin,
                   CleanProgressReport& report) const;
    // holder is the folder the walk found holding the target, or null when it kept none.
    TargetOutcome remove_target(const CleanTarget& target, const CleanFilter* filter,
                                const ProtectedLocations& protected_locations, const WalkedFolder* holder,
                                CleanProgressReport& report) const;
    // Sends the target to the Recycle Bin: whole, or entry by entry when its folder stays or its
    // filter keeps part of it (cleaner_recycle.cpp).
    TargetOutcome recycle_target(const CleanTarget& target, const CleanFilter* filter,
                                 const ProtectedLocations& protected_locations, const WalkedFolder* holder,
                                 CleanProgressReport& report) const;
    struct BinTally;
    void recycle_entries(const CleanTarget& target, const CleanFilter* filter,
                         const ProtectedLocations& protected_locations, BinTally& tally) const;

    DiskOperations disk_;
};

}  // namespace sorvanta
