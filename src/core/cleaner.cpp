#include "core/cleaner.h"

#include "core/text/engine_text.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <numeric>
#include <optional>

#include "core/catalogue/bin_records.h"
#include "core/machine/walk_base.h"
#include "core/platform/dir_stats.h"
#include "core/platform/path_checks.h"
#include "core/platform/recycle_bin.h"
#include "core/target_marks.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

std::string failure(const CleanTarget& target, std::string_view text) {
    return filled_in(SORVANTA_TEXT("Engine", "Failed to clean '%1': %2"), {target.name, std::string(text)});
}

std::string items(std::int64_t count) {
    return filled_in(count == 1 ? SORVANTA_TEXT("Engine", "%1 item") : SORVANTA_TEXT("Engine", "%1 items"),
                     {std::to_string(count)});
}

const CleanFilter* active_filter(const CleanTarget& target) {
    return target.filter && target.filter->active() ? target.filter.get() : nullptr;
}

// A filter's word on the target as a whole: excluded, or a file or folder it keeps (a folder the
// precious-file check holds, judged as it is now).
bool filter_keeps_whole(const CleanFilter& filter, const CleanTarget& target) {
    if (filter.excludes(target.path)) {
        return true;
    }
    const auto top = examine_path(target.path);
    return top && filter.keeps(target.path, top->kind == EntryKind::DIRECTORY, top->modified_seconds);
}

bool refuses(const CleanTarget& target, const ProtectedLocations& protected_locations) {
    if (target.named_by_rule) {
        return protected_locations.forbids_listing(target.path);
    }
    // Emptying a folder a variable names takes everything listed in it: never a folder of the
    // user's or the system's.
    return target.keep_folder ? protected_locations.forbids_emptying(target.path)
                              : protected_locations.guards(target.path);
}

// Why the walk down to a target refuses its clean, or nothing when it may go on.
std::optional<std::string> walk_refusal(const PathWalk& walk) {
    switch (walk.outcome) {
        case WalkOutcome::clear:
        case WalkOutcome::missing:
            return std::nullopt;
        case WalkOutcome::through_link:
            // A target that is itself a link is the removers' and the bin's to refuse, through the
            // handle they hold, in their own words.
            if (walk.at_target) {
                return std::nullopt;
            }
            return "a folder on its path is a link (" + path_to_utf8(walk.at) + "); links are never followed";
        case WalkOutcome::climbs:
            return std::string("its path climbs out of its folder with '..'");
        case WalkOutcome::unreadable:
            break;
    }
    return "a folder on its path could not be examined (" + path_to_utf8(walk.at) + ")";
}

// The order targets are cleaned in. A clean that recycles empties the bin first: emptied after,
// it would destroy what this very run has just put in it, which was reported as kept there.
std::vector<std::size_t> cleaning_order(const TargetList& targets, bool recycling,
                                        const std::function<bool(const std::filesystem::path&)>& in_recycle_bin) {
    std::vector<std::size_t> order(targets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (recycling && in_recycle_bin) {
        std::stable_partition(order.begin(), order.end(),
                              [&](std::size_t i) { return targets[i] && in_recycle_bin(targets[i]->path); });
    }
    return order;
}

}  // namespace

bool in_use_by_age(const std::filesystem::path& path) {
    return EntriesInUse({}, std::chrono::system_clock::now()).in_use(path);
}

DiskOperations disk_operations_of(std::shared_ptr<const Machine> machine) {
    DiskOperations disk;
    disk.protected_locations = [machine] { return ProtectedLocations::of(machine->protected_folders); };
    disk.in_use = [machine](const std::filesystem::path& path) { return entries_in_use_now(*machine).in_use(path); };
    disk.walk = [machine](const std::filesystem::path& path) { return walk_from_base(*machine, path); };
    return disk;
}

SystemCleaner::SystemCleaner(std::shared_ptr<const Machine> machine)
    : SystemCleaner(disk_operations_of(std::move(machine))) {}

SystemCleaner::SystemCleaner(DiskOperations disk) : disk_(std::move(disk)) {
    if (!disk_.recycle) {
        disk_.recycle = move_to_recycle_bin;
    }
}

void SystemCleaner::clear_readonly_and_retry(const FailedStep& step) {
    if (step.clear_readonly) {
        step.clear_readonly();
    }
    if (step.retry) {
        step.retry();
    }
}

TargetOutcome SystemCleaner::clean_one(const CleanTarget& target, const ProtectedLocations& protected_locations,
                                       bool use_recycle_bin, CleanProgressReport& report) const {
    TargetOutcome done{target.id, target.path, 0, CleanOutcome::failed};
    // A relative path would resolve against whatever the working folder happens to be.
    if (!is_absolute_path(target.path)) {
        report.errors.push_back(failure(target, "not an absolute path"));
        return done;
    }
    if (!disk_.exists(target.path)) {
        // Gone before its turn (often with a target holding it): nothing was freed by this run.
        done.outcome = CleanOutcome::already_gone;
        return done;
    }
    if (refuses(target, protected_locations)) {
        report.errors.push_back(failure(target, "protected location"));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    // Walked now, not trusted from the scan: a folder on the way may have been swapped for a link
    // since, and a delete through it would land wherever the link points.
    const PathWalk walk = disk_.walk ? disk_.walk(target.path) : PathWalk{};
    if (walk.outcome == WalkOutcome::missing) {
        done.outcome = CleanOutcome::already_gone;
        return done;
    }
    if (const auto refusal = walk_refusal(walk)) {
        report.errors.push_back(failure(target, *refusal));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    const CleanFilter* filter = active_filter(target);
    if (filter && filter_keeps_whole(*filter, target)) {
        report.kept_by_filter.push_back(
            filled_in(SORVANTA_TEXT("Engine", "Kept %1: %2"), {target.name, filter->what_it_keeps()}));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    // Judged again now: an installer may have started unpacking since the scan.
    if (target.spare_in_use && !target.keep_folder && disk_.in_use && disk_.in_use(target.path)) {
        report.kept_in_use.push_back(filled_in(SORVANTA_TEXT("Engine", "Kept in use: %1"), {target.name}));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    if (use_recycle_bin && goes_to_recycle_bin(target, disk_.in_recycle_bin)) {
        return recycle_target(target, filter, protected_locations, walk.holder.get(), report);
    }
    return remove_target(target, filter, protected_locations, walk.holder.get(), report);
}

TargetOutcome SystemCleaner::remove_target(const CleanTarget& target, const CleanFilter* filter,
                                           const ProtectedLocations& protected_locations,
                                           const WalkedFolder* holder, CleanProgressReport& report) const {
    TargetOutcome done{target.id, target.path, 0, CleanOutcome::failed};
    const SpareEntry spare = target.spare_in_use && target.keep_folder ? SpareEntry(disk_.in_use) : SpareEntry{};
    const KeepEntry keep = filter ? KeepEntry([filter](const std::filesystem::path& entry, bool folder,
                                                       std::int64_t modified) {
        return filter->keeps(entry, folder, modified);
    })
                                  : KeepEntry{};
    const BinRemoval removal = [&](const KeepEntry& keeping) {
        return disk_.remove(target.path, protected_locations, clear_readonly_and_retry,
                            target.keep_folder ? TopFolder::keep : TopFolder::remove, spare, keeping, holder);
    };
    const RemovalResult result =
        target.bin == BinLayout::none ? removal(keep) : empty_bin(target.path, target.bin, keep, removal);
    done.freed_bytes = result.removed_bytes;
    if (result.spared_entries > 0) {
        report.kept_in_use.push_back(filled_in(SORVANTA_TEXT("Engine", "Kept %1 in use: %2"), {items(result.spared_entries), target.name}));
    }
    if (result.kept_entries > 0 && filter) {
        report.kept_by_filter.push_back(filled_in(SORVANTA_TEXT("Engine", "Kept %1 %2: %3"),
                                                  {items(result.kept_entries), filter->what_it_keeps(), target.name}));
    }
    if (result.outcome == RemovalOutcome::protected_location) {
        report.errors.push_back(failure(target, "protected location"));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    if (result.outcome == RemovalOutcome::holder_swapped) {
        // Walked again to name the link that took a folder's place; should that be gone again by
        // now, the folder holding the target is named, as it was reached through one.
        PathWalk again = disk_.walk ? disk_.walk(target.path) : PathWalk{};
        if (again.outcome != WalkOutcome::through_link || again.at_target) {
            again = PathWalk{WalkOutcome::through_link, target.path.parent_path()};
        }
        report.errors.push_back(failure(target, *walk_refusal(again)));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    if (result.outcome == RemovalOutcome::top_is_link) {
        report.errors.push_back(failure(target, "the path is a link; links are never followed or removed"));
        done.outcome = CleanOutcome::refused;
        return done;
    }
    // What the filter keeps holds its folders in place: only the removal can tell what stayed.
    const bool left_behind = target.keep_folder || filter ? result.outcome != RemovalOutcome::removed
                                                          : disk_.exists(target.path);
    if (left_behind) {
        report.skipped.push_back(filled_in(SORVANTA_TEXT("Engine", "Locked file in use: %1"), {target.name}));
        done.outcome = done.freed_bytes > 0 ? CleanOutcome::partly_removed : CleanOutcome::failed;
    } else {
        done.outcome = CleanOutcome::removed;
    }
    return done;
}

CleanProgressReport SystemCleaner::clean_targets(const TargetList& targets, bool dry_run, bool use_recycle_bin,
                                                 const CleanProgressCallback& progress_callback,
                                                 const CleanStopRequest& stop_requested) const {
    CleanProgressReport report;
    report.total_items = static_cast<std::int64_t>(targets.size());
    report.outcomes.reserve(targets.size());
    std::optional<ProtectedLocations> protected_locations;
    if (!dry_run && !targets.empty()) {
        try {
            protected_locations = disk_.protected_locations();
        } catch (...) {
            // Without the protected set nothing can be judged safe to remove: every target fails below.
        }
    }
    // A dry run adds up what the scan measured; a target inside another one is already in its sum.
    const std::vector<bool> nested =
        dry_run ? nested_targets(targets, [](const CleanTarget&) { return true; }) : std::vector<bool>{};
    static const CleanTarget missing{};
    const std::vector<std::size_t> order = cleaning_order(targets, use_recycle_bin && !dry_run, disk_.in_recycle_bin);
    for (std::size_t step = 0; step < order.size(); ++step) {
        if (stop_requested && stop_requested()) {
            break;
        }
        const std::size_t i = order[step];
        const CleanTarget& target = targets[i] ? *targets[i] : missing;
        report.completed_items = static_cast<std::int64_t>(step + 1);
        report.current_item = target.name + " (" + target.formatted_size() + ")";
        TargetOutcome done{target.id, target.path, 0, CleanOutcome::failed};
        if (dry_run) {
            done.freed_bytes = nested[i] ? 0 : target.size_bytes;
            done.outcome = CleanOutcome::simulated;
        } else {
            try {
                if (!protected_locations) {
                    report.errors.push_back(failure(target, "the protected locations could not be read"));
                } else {
                    done = clean_one(target, *protected_locations, use_recycle_bin, report);
                }
            } catch (const std::exception& error) {
                report.errors.push_back(failure(target, error.what()));
            } catch (...) {
                report.errors.push_back(failure(target, "unknown error"));
            }
        }
        report.freed_bytes += done.freed_bytes;
        report.outcomes.push_back(std::move(done));
        if (step + 1 == order.size()) {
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
