/*
 * Works out what a clean would remove under a filter and narrows a target list to match. Each
 * target's own filter, the precious-file check for inferred targets and the run's filter are
 * joined into one, the target is measured under it, and the result is stored on the target. The
 * measuring functions share one walk that asks a keep callback about each entry, so a kept folder
 * hides everything below it. Nothing is deleted here.
 */
#include "core/catalogue/filtered_targets.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "core/catalogue/bin_records.h"
#include "core/safety/precious_files.h"

namespace sorvanta {

namespace {

// Links and other special entries add nothing, so a file count of zero means there is no regular
// file to remove.
void add_file(DirStats& stats, const ListedEntry& entry) {
    if (entry.kind == EntryKind::FILE) {
        stats.total_bytes += entry.size_bytes;
        stats.file_count += 1;
    }
}

// A target at the top of a temporary folder, or the folder itself: what in use stays whole.
DirStats filtered_stats_sparing(const std::filesystem::path& folder, const CleanFilter& filter,
                                const EntriesInUse& in_use) {
    DirStats stats;
    list_directory(folder, [&](const ListedEntry& entry) {
        const std::filesystem::path path = folder / entry.name;
        // An entry in use is left out whole, with everything below it, before the filter is asked
        // about it.
        if (in_use.examine(folder, entry, DEFAULT_MAX_DEPTH).in_use != InUse::NO) {
            return;
        }
        // The walk starts again at the entry itself, so the filter can keep it by its own name or
        // age, not only what lies inside.
        const DirStats inside = filtered_stats(path, filter);
        stats.total_bytes += inside.total_bytes;
        stats.file_count += inside.file_count;
    });
    return stats;
}

}  // namespace

DirStats stats_kept_by(const std::filesystem::path& path, const KeepEntry& keep) {
    const auto kept = [&](const std::filesystem::path& entry, bool folder, std::int64_t modified) {
        // An empty callback keeps nothing; calling it unchecked would throw.
        return keep && keep(entry, folder, modified);
    };
    DirStats stats;
    const auto top = examine_path(path);
    // A path that can't be examined and a top entry that is kept both measure as zero.
    if (!top || kept(path, top->kind == EntryKind::DIRECTORY, top->modified_seconds)) {
        return stats;
    }
    if (top->kind != EntryKind::DIRECTORY) {
        add_file(stats, *top);
        return stats;
    }
    // Folders wait in a list instead of on the call stack, so a deep tree can't exhaust it.
    std::vector<std::filesystem::path> pending{path};
    while (!pending.empty()) {
        // Moved out before the pop: the callback below pushes to the same vector, which would
        // invalidate a reference into it.
        const std::filesystem::path folder = std::move(pending.back());
        pending.pop_back();
        list_directory(folder, [&](const ListedEntry& entry) {
            const std::filesystem::path inside = folder / entry.name;
            const bool is_folder = entry.kind == EntryKind::DIRECTORY;
            // A kept folder never reaches the pending list, so nothing inside it is counted, even
            // files the callback would let go.
            if (kept(inside, is_folder, entry.modified_seconds)) {
                return;
            }
            if (is_folder) {
                pending.push_back(inside);
            } else {
                add_file(stats, entry);
            }
        });
    }
    return stats;
}

DirStats filtered_stats(const std::filesystem::path& path, const CleanFilter& filter) {
    return stats_kept_by(path, [&filter](const std::filesystem::path& entry, bool folder, std::int64_t modified) {
        return filter.keeps(entry, folder, modified);
    });
}

namespace {

std::shared_ptr<const CleanFilter> precious_veto() {
    CleanFilter veto;
    veto.keep_precious(is_precious_entry);
    return std::make_shared<const CleanFilter>(std::move(veto));
}

// What a target is measured and cleaned under: its own filter (a rule's "only *.log"), the veto
// when it was inferred, and the run's; whatever any of them keeps stays.
std::shared_ptr<const CleanFilter> filter_for(const CleanTarget& target, const std::shared_ptr<const CleanFilter>& run) {
    std::shared_ptr<const CleanFilter> combined = target.filter;
    const auto add = [&](const std::shared_ptr<const CleanFilter>& more) {
        // The first filter is shared as it is; a further one is merged into a new object, so
        // neither the target's filter nor the run's is altered. The result stays null when nothing
        // applies.
        combined = combined ? std::make_shared<const CleanFilter>(CleanFilter::either(*combined, *more)) : more;
    };
    if (target.inferred) {
        add(precious_veto());
    }
    if (run && run->active()) {
        add(run);
    }
    return combined;
}

}  // namespace

DirStats measured_under(const CleanTarget& target, const CleanFilter& filter, const EntriesInUse& in_use) {
    // Bins are decided first, since their items are counted through their records and not by a
    // plain walk.
    if (target.bin != BinLayout::none) {
        return bin_stats(target.path, target.bin,
                         [&filter](const std::filesystem::path& entry, bool folder, std::int64_t modified) {
                             return filter.keeps(entry, folder, modified);
                         });
    }
    // Both flags are needed: a target that goes with its folder is judged in use as a whole by
    // narrowed_targets instead.
    return target.spare_in_use && target.keep_folder ? filtered_stats_sparing(target.path, filter, in_use)
                                                     : filtered_stats(target.path, filter);
}

TargetList narrowed_targets(const TargetList& targets, const std::shared_ptr<const CleanFilter>& filter,
                            const EntriesInUse& in_use) {
    const bool run_filter = filter && filter->active();
    const bool any_inferred =
        std::any_of(targets.begin(), targets.end(), [](const TargetPtr& target) { return target && target->inferred; });
    // With nothing to apply, the list goes back unmeasured and with its sizes unchanged.
    if (!run_filter && !any_inferred) {
        return targets;
    }
    TargetList narrowed;
    for (const TargetPtr& target : targets) {
        if (!target) {
            continue;
        }
        // Reached when only inferred targets need the check; the others keep the size they came
        // with.
        if (!run_filter && !target->inferred) {
            narrowed.push_back(target);
            continue;
        }
        std::shared_ptr<const CleanFilter> run = filter;
        // With a limit of 30 days, a project changed 10 days ago is dropped whole, while one
        // changed 40 days ago goes on without the age test on its files.
        if (run_filter && target->project_changed && filter->older_than()) {
            // A tool's output is as old as its project: its files keep the dates of the packages.
            if (*target->project_changed > std::chrono::system_clock::now() - *filter->older_than()) {
                continue;
            }
            // A copy without the age limit, for this target alone; the next one starts again from
            // the full filter.
            run = std::make_shared<const CleanFilter>(filter->without_age());
        }
        std::shared_ptr<const CleanFilter> own = filter_for(*target, run);
        if (!own) {
            // An age limit was all the run asked, and the project's age answered it.
            narrowed.push_back(target);
            continue;
        }
        // The target's root may be spelled otherwise than an exclusion is (Temp by its 8.3 name): the
        // scan and the clean compare its entries in both spellings.
        if (std::optional<CleanFilter> spelled = own->spelled_for(target->path)) {
            own = std::make_shared<const CleanFilter>(std::move(*spelled));
        }
        // Asked after the respelling, so an exclusion matches the root in either spelling, and
        // before the measuring, which would walk the tree for nothing.
        if (own->excludes(target->path)) {
            continue;
        }
        // Such a target is removed together with its folder, so one use anywhere drops all of it.
        if (target->spare_in_use && !target->keep_folder && in_use.in_use(target->path)) {
            continue;
        }
        const DirStats stats = measured_under(*target, *own, in_use);
        if (stats.file_count == 0) {
            continue;
        }
        // The pointers are shared with the caller's list, so these writes show there too. A later
        // call starts from the filter stored here and can only keep more.
        target->size_bytes = stats.total_bytes;
        target->item_count = stats.file_count;
        target->filter = own;
        narrowed.push_back(target);
    }
    return narrowed;
}

}  // namespace sorvanta
