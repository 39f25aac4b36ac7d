// How a clean that may use the Recycle Bin treats a target that is not Safe.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cleaner.h"

#include "core/text/engine_text.h"
#include "core/platform/dir_stats.h"

namespace sorvanta {

// What happened to the entries of one target sent to the bin one by one.
struct SystemCleaner::BinTally {
    std::int64_t recycled = 0;
    std::int64_t recycled_bytes = 0;
    std::int64_t too_large = 0;
    // What the bin would not take for any other reason, by its answer; left in place.
    std::map<RecycleResult, std::int64_t> refused;
    std::int64_t left = 0;  // a protected folder, or a folder not listed to its end
    std::int64_t spared = 0;
    std::int64_t kept = 0;
};

namespace {

std::string items(std::int64_t count) {
    return filled_in(count == 1 ? SORVANTA_TEXT("Engine", "%1 item") : SORVANTA_TEXT("Engine", "%1 items"),
                     {std::to_string(count)});
}

// What the bin would not take stays where it is, said as what it is: skipped, with the bin's reason.
void tell_left_in_place(CleanProgressReport& report, std::string line) {
    report.not_recycled.push_back(line);
    report.skipped.push_back(std::move(line));
}

// Whether the filter keeps nothing in the folder at any depth, so the folder can go to the bin
// whole. A folder that cannot be listed to its end may hold anything: it is entered instead.
bool lets_go_whole(const CleanFilter& filter, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pending{folder};
    while (!pending.empty()) {
        const std::filesystem::path current = std::move(pending.back());
        pending.pop_back();
        bool keeps = false;
        const bool listed = list_directory(current, [&](const ListedEntry& entry) {
            const bool is_folder = entry.kind == EntryKind::DIRECTORY;
            keeps = keeps || filter.keeps(current / entry.name, is_folder, entry.modified_seconds);
            if (is_folder) {
                pending.push_back(current / entry.name);
            }
        });
        if (keeps || !listed) {
            return false;
        }
    }
    return true;
}

}  // namespace

TargetOutcome SystemCleaner::recycle_target(const CleanTarget& target, const CleanFilter* filter,
                                            const ProtectedLocations& protected_locations,
                                            const WalkedFolder* holder, CleanProgressReport& report) const {
    const std::optional<ListedEntry> top = examine_path(target.path);
    // A link is never a target: the removal reports it and leaves it where it is.
    if (!top || top->kind == EntryKind::OTHER) {
        return remove_target(target, filter, protected_locations, holder, report);
    }
    TargetOutcome done{target.id, target.path, 0, CleanOutcome::failed};
    const bool folder = top->kind == EntryKind::DIRECTORY;
    if (!folder || (!target.keep_folder && (!filter || lets_go_whole(*filter, target.path)))) {
        const RecycleResult answer = disk_.recycle(target.path, holder);
        switch (answer) {
        case RecycleResult::recycled:
            report.recycled.push_back(target.name);
            report.recycled_bytes += target.size_bytes;
            done.outcome = CleanOutcome::recycled;
            return done;
        case RecycleResult::already_gone:
            done.outcome = CleanOutcome::already_gone;
            return done;
        case RecycleResult::too_large:
            // Left undone, as a locked file is: the run did not do all it was asked.
            tell_left_in_place(report, filled_in(SORVANTA_TEXT("Engine", "%1 is too large for the Recycle Bin; left in place."),
                                                 {target.name}));
            done.outcome = CleanOutcome::refused;
            return done;
        case RecycleResult::elsewhere:
        case RecycleResult::bin_unusable:
        case RecycleResult::unsafe_path:
        case RecycleResult::refused:
            // Whoever asked for the bin asked not to lose it: whatever the reason, it stays.
            tell_left_in_place(report, filled_in(SORVANTA_TEXT("Engine", "Could not move %1 to the Recycle Bin; left it in "
                                                                         "place: %2."),
                                                 {target.name, std::string(reason_left_in_place(answer))}));
            done.outcome = CleanOutcome::refused;
            return done;
        }
    }

    BinTally tally;
    recycle_entries(target, filter, protected_locations, tally);
    if (tally.spared > 0) {
        report.kept_in_use.push_back(filled_in(SORVANTA_TEXT("Engine", "Kept %1 in use: %2"), {items(tally.spared), target.name}));
    }
    if (tally.kept > 0) {
        report.kept_by_filter.push_back(filled_in(SORVANTA_TEXT("Engine", "Kept %1 %2: %3"),
                                                  {items(tally.kept), filter->what_it_keeps(), target.name}));
    }
    if (tally.recycled > 0) {
        report.recycled.push_back(target.name);
        report.recycled_bytes += tally.recycled_bytes;
    }
    for (const auto& [answer, count] : tally.refused) {
        tell_left_in_place(report,
                           filled_in(count == 1 ? SORVANTA_TEXT("Engine", "Could not move %1 of %2 to the Recycle Bin; "
                                                                          "left it in place: %3.")
                                                : SORVANTA_TEXT("Engine", "Could not move %1 of %2 to the Recycle Bin; "
                                                                          "left them in place: %3."),
                                     {items(count), target.name, std::string(reason_left_in_place(answer))}));
    }
    if (tally.too_large > 0) {
        tell_left_in_place(report,
                           filled_in(tally.too_large == 1
                                         ? SORVANTA_TEXT("Engine", "%1 of %2 is too large for the Recycle Bin; left in "
                                                                   "place.")
                                         : SORVANTA_TEXT("Engine", "%1 of %2 are too large for the Recycle Bin; left in "
                                                                   "place."),
                                     {items(tally.too_large), target.name}));
    }
    if (tally.left > 0) {
        report.skipped.push_back(filled_in(SORVANTA_TEXT("Engine", "Locked file in use: %1"), {target.name}));
    }
    const bool refused_some = tally.too_large > 0 || !tally.refused.empty();
    if (tally.left > 0 || refused_some) {
        done.outcome = tally.recycled > 0 ? CleanOutcome::partly_removed
                                          : (tally.left > 0 ? CleanOutcome::failed : CleanOutcome::refused);
    } else {
        done.outcome = tally.recycled > 0 ? CleanOutcome::recycled : CleanOutcome::removed;
    }
    return done;
}

// Walks the target: each topmost entry that goes whole is sent to the bin and a folder the filter
// narrows is entered. What the bin will not take, and what stays in use or under the filter, stays.
void SystemCleaner::recycle_entries(const CleanTarget& target, const CleanFilter* filter,
                                    const ProtectedLocations& protected_locations, BinTally& tally) const {
    const bool spare_top = target.spare_in_use && target.keep_folder && disk_.in_use;
    std::vector<std::pair<std::filesystem::path, bool>> folders{{target.path, true}};
    while (!folders.empty()) {
        const auto [folder, at_top] = std::move(folders.back());
        folders.pop_back();
        // Listed first, moved after: a listing changed while it is read may skip or repeat names.
        std::vector<ListedEntry> entries;
        if (!list_directory(folder, [&](const ListedEntry& entry) { entries.push_back(entry); })) {
            ++tally.left;
        }
        for (const ListedEntry& entry : entries) {
            const std::filesystem::path path = folder / entry.name;
            const bool is_folder = entry.kind == EntryKind::DIRECTORY;
            if (at_top && spare_top && disk_.in_use(path)) {
                ++tally.spared;
                continue;
            }
            if (filter && filter->keeps(path, is_folder, entry.modified_seconds)) {
                ++tally.kept;
                continue;
            }
            // The bin would take a protected folder, or one holding one, whole: the remover would
            // never enter it, and neither does the bin.
            if (is_folder && protected_locations.guards(path)) {
                ++tally.left;
                continue;
            }
            if (filter && is_folder && !lets_go_whole(*filter, path)) {
                folders.emplace_back(path, false);
                continue;
            }
            const std::int64_t bytes = is_folder ? get_dir_stats(path).total_bytes : entry.size_bytes;
            // No walk reached the folders inside the target: only the bin's own look at the last
            // one on the way stands between these moves and a link.
            const RecycleResult answer = disk_.recycle(path, nullptr);
            switch (answer) {
            case RecycleResult::recycled:
                ++tally.recycled;
                tally.recycled_bytes += bytes;
                break;
            case RecycleResult::already_gone:
                break;
            case RecycleResult::too_large:
                ++tally.too_large;
                break;
            case RecycleResult::elsewhere:
            case RecycleResult::bin_unusable:
            case RecycleResult::unsafe_path:
            case RecycleResult::refused:
                ++tally.refused[answer];
                break;
            }
        }
    }
}

}  // namespace sorvanta
