#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/usage/usage_targets.h"
#include "core/usage/usage_tree.h"

namespace sorvanta::cli {

enum class UsageItemKind { FOLDER, FILE, LINK, UNREADABLE, SMALLER };

// One line of the usage tree as the terminal and the JSON document show it: a folder, one of its
// largest files, a link, or what is left of a folder beyond --top and --depth, summed.
struct UsageItem {
    UsageItemKind kind = UsageItemKind::FOLDER;
    std::string name;
    std::string path;
    std::int64_t logical_bytes = 0;
    std::int64_t allocated_bytes = 0;
    std::int64_t files = 0;
    std::int64_t folders = 0;
    std::int64_t modified_seconds = 0;
    double share = 1.0;  // of its parent's logical size
    std::int64_t items = 0;  // for SMALLER, how many entries it sums
    const CleanTarget* target = nullptr;
    std::vector<UsageItem> children;
};

// The root and, down to depth levels, each folder's top largest entries (folders and files
// together, by logical size), the rest summed in one SMALLER item.
UsageItem usage_listing(const UsageTree& tree, const std::vector<MarkedTarget>& marks, int depth, int top);

}  // namespace sorvanta::cli
