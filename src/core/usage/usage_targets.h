#pragma once

#include <optional>
#include <vector>

#include "core/records/models.h"
#include "core/usage/usage_tree.h"

namespace sorvanta {

// A scan's target found on the map: a node, or one of a folder's largest files.
struct MarkedTarget {
    UsageId node = NO_USAGE_NODE;
    std::optional<std::size_t> large_file;  // index in the node's largest files
    TargetPtr target;
};

// The targets that lie in the tree, joined by path; a target the tree does not hold by name (below
// a folder's smaller files, or outside the root) is left out.
std::vector<MarkedTarget> mark_targets(const UsageTree& tree, const TargetList& targets);

// The mark of a node or of one of its largest files, or null.
const CleanTarget* target_at(const std::vector<MarkedTarget>& marks, UsageId node,
                             std::optional<std::size_t> large_file = std::nullopt);

}  // namespace sorvanta
