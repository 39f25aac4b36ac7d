#pragma once

#include <filesystem>
#include <memory>

#include "core/platform/dir_stats.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "core/records/models.h"
#include "core/safety/entries_in_use.h"

namespace sorvanta {

// What a removal removes at path when keep says which entries stay (a kept folder with everything
// in it), at every depth: regular files only, links neither followed nor counted. Nothing stays
// without keep.
DirStats stats_kept_by(const std::filesystem::path& path, const KeepEntry& keep);

// What a clean under the filter removes at path: the files it does not keep, in folders it does not
// keep, at every depth, as the removal counts them (regular files only; links neither followed nor
// counted).
DirStats filtered_stats(const std::filesystem::path& path, const CleanFilter& filter);

// What a clean of the target under the filter removes: in a temporary folder it empties, what
// in_use judges in use at its top is left out, as the scan left it out; in a bin, the record of
// every item the filter keeps.
DirStats measured_under(const CleanTarget& target, const CleanFilter& filter, const EntriesInUse& in_use);

// The targets a clean under the filter can take, in their order, each measured as that clean will
// remove it and carrying the filter: a target the filter excludes or leaves nothing of is dropped.
// In a temporary folder what in_use judges in use is left out first, as the scan did. A target
// that carries a filter of its own is measured and cleaned under both: whatever either keeps stays.
// A target found by inference is measured, and later cleaned, with the precious-file check too,
// with or without a filter of the run's.
TargetList narrowed_targets(const TargetList& targets, const std::shared_ptr<const CleanFilter>& filter,
                            const EntriesInUse& in_use);

}  // namespace sorvanta
