/*
 * Joins scan targets to the tree by path and answers lookups on the result. mark_targets tries
 * each target as a node, then as one of its parent folder's largest files, and sorts the marks.
 * target_at binary-searches that list, so it needs the order mark_targets leaves.
 */
#include "core/usage/usage_targets.h"

#include <algorithm>

#include "core/platform/usage_walk.h"

namespace sorvanta {

std::vector<MarkedTarget> mark_targets(const UsageTree& tree, const TargetList& targets) {
    std::vector<MarkedTarget> marks;
    for (const TargetPtr& target : targets) {
        if (const UsageId node = tree.find(target->path); node != NO_USAGE_NODE) {
            marks.push_back({node, std::nullopt, target});
            continue;
        }
        const UsageId folder = tree.find(target->path.parent_path());
        if (folder == NO_USAGE_NODE) {
            continue;
        }
        const auto files = tree.largest_files(folder);
        const auto found = std::find_if(files.begin(), files.end(), [&](const LargeFile& file) {
            return usage_name_path(tree.names.text(file.name)) == target->path.filename();
        });
        if (found != files.end()) {
            // The index counts from the folder's own first large file, not from the start of the
            // tree's list.
            marks.push_back({folder, static_cast<std::size_t>(found - files.begin()), target});
        }
    }
    // An empty large_file sorts before any index, so a node's own mark precedes its files' marks:
    // (5, none), (5, 0), (5, 2), (6, none).
    std::sort(marks.begin(), marks.end(), [](const MarkedTarget& a, const MarkedTarget& b) {
        return std::tie(a.node, a.large_file) < std::tie(b.node, b.large_file);
    });
    return marks;
}

const CleanTarget* target_at(const std::vector<MarkedTarget>& marks, UsageId node, std::optional<std::size_t> large_file) {
    const auto found = std::lower_bound(marks.begin(), marks.end(), std::tie(node, large_file),
                                        [](const MarkedTarget& mark, const auto& key) {
                                            return std::tie(mark.node, mark.large_file) < key;
                                        });
    // lower_bound may stop at the next greater mark, so both parts are compared again.
    return found != marks.end() && found->node == node && found->large_file == large_file ? found->target.get() : nullptr;
}

}  // namespace sorvanta
