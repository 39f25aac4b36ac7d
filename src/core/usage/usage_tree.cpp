/*
 * Reads a finished tree and takes items out of it. Paths are built by climbing parent links and
 * resolved by descending through child ranges, both relative to root_path. Removal marks an entry
 * instead of erasing it, so ids and indexes held elsewhere stay valid, and subtracts its sizes
 * from the folders above.
 */
#include "core/usage/usage_tree.h"

#include <algorithm>

#include "core/platform/usage_walk.h"

namespace sorvanta {

std::filesystem::path UsageTree::path(UsageId id) const {
    std::vector<UsageId> chain;
    for (UsageId at = id; at != 0 && at != NO_USAGE_NODE; at = nodes[at].parent) {
        chain.push_back(at);
    }
    std::filesystem::path result = root_path;
    // The chain was gathered from the leaf upward, so it is joined in reverse; the root adds no
    // part because root_path already stands for it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        result /= usage_name_path(name(*it));
    }
    return result;
}

std::filesystem::path UsageTree::file_path(UsageId folder, std::size_t large_file) const {
    return path(folder) / usage_name_path(names.text(largest_files(folder)[large_file].name));
}

std::span<const UsageNode> UsageTree::children(UsageId id) const {
    const UsageNode& node = nodes[id];
    // Works because a folder's children hold consecutive ids.
    return {nodes.data() + node.first_child, node.child_count};
}

std::span<const LargeFile> UsageTree::largest_files(UsageId id) const {
    const UsageNode& node = nodes[id];
    return {large_files.data() + node.first_large, node.large_count};
}

std::span<LargeFile> UsageTree::largest_files(UsageId id) {
    const UsageNode& node = nodes[id];
    return {large_files.data() + node.first_large, node.large_count};
}

std::vector<UsageId> UsageTree::unreadable() const {
    std::vector<UsageId> found;
    for (UsageId id = 0; id < nodes.size(); ++id) {
        if (nodes[id].kind == UsageNodeKind::UNREADABLE) {
            found.push_back(id);
        }
    }
    return found;
}

UsageId UsageTree::find(const std::filesystem::path& wanted) const {
    if (nodes.empty()) {
        return NO_USAGE_NODE;
    }
    const std::filesystem::path relative = wanted.lexically_relative(root_path);
    // A leading ".." means the path lies outside the root; the root itself gives ".", which the
    // loop skips, leaving node 0.
    if (relative.empty() || *relative.begin() == "..") {
        return NO_USAGE_NODE;
    }
    UsageId at = 0;
    for (const auto& part : relative) {
        if (part == ".") {
            continue;
        }
        const auto kids = children(at);
        const auto found = std::find_if(kids.begin(), kids.end(), [&](const UsageNode& child) {
            // Skipping removed nodes also hides everything below them, though their descendants
            // keep their own kind.
            return child.kind != UsageNodeKind::REMOVED && usage_name_path(names.text(child.name)) == part;
        });
        if (found == kids.end()) {
            return NO_USAGE_NODE;
        }
        // The span views nodes directly, so the element's offset is its id.
        at = static_cast<UsageId>(&*found - nodes.data());
    }
    return at;
}

namespace {

void subtract_above(UsageTree& tree, UsageId from, std::int64_t logical, std::int64_t allocated, std::int64_t files,
                    std::int64_t folders) {
    // Starts with the given node itself and ends after the root, whose parent is NO_USAGE_NODE.
    for (UsageId at = from; at != NO_USAGE_NODE; at = tree.nodes[at].parent) {
        UsageNode& node = tree.nodes[at];
        node.logical_bytes -= logical;
        node.allocated_bytes -= allocated;
        node.files -= files;
        node.folders -= folders;
    }
}

}  // namespace

void UsageTree::remove_node(UsageId id) {
    if (id == 0 || id >= nodes.size() || nodes[id].kind == UsageNodeKind::REMOVED) {
        return;
    }
    const UsageNode node = nodes[id];
    // The node's totals cover its whole subtree, itself included, so one subtraction per ancestor
    // is enough. The node keeps its own sizes.
    subtract_above(*this, node.parent, node.logical_bytes, node.allocated_bytes, node.files, node.folders);
    nodes[id].kind = UsageNodeKind::REMOVED;
}

void UsageTree::remove_large_file(UsageId folder, std::size_t index) {
    auto files = largest_files(folder);
    // The removed flag keeps a second call from subtracting the same file twice.
    if (index >= files.size() || files[index].removed) {
        return;
    }
    files[index].removed = true;
    subtract_above(*this, folder, files[index].logical_bytes, files[index].allocated_bytes, 1, 0);
}

}  // namespace sorvanta
