#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/usage/file_kinds.h"
#include "core/usage/name_pool.h"

namespace sorvanta {

using UsageId = std::uint32_t;
inline constexpr UsageId NO_USAGE_NODE = UINT32_MAX;

enum class UsageNodeKind : std::uint8_t {
    FOLDER,
    UNREADABLE,  // a folder that could not be listed, or not to its end
    LINK,        // a link, junction, mount point or device: a leaf, never followed
    REMOVED,     // taken away since the walk (the map's Recycle Bin); sizes already subtracted
};

// One folder or leaf, kept small: a tree of a million files holds a node per folder, not per file.
// Sizes and counts are the whole subtree's once the walk has ended.
struct UsageNode {
    UsageId parent = NO_USAGE_NODE;
    UsageId first_child = 0;
    std::uint32_t child_count = 0;
    std::uint32_t name = 0;  // in the tree's name pool
    std::uint32_t first_large = 0;
    std::uint8_t large_count = 0;
    UsageNodeKind kind = UsageNodeKind::FOLDER;
    FileKind main_kind = FileKind::OTHER;  // of the folder's own files, by bytes
    std::int64_t logical_bytes = 0;
    std::int64_t allocated_bytes = 0;
    std::int64_t files = 0;
    std::int64_t folders = 0;
    std::int64_t newest_seconds = 0;
    // The folder's own files beyond its largest ones, summed.
    std::uint32_t smaller_files = 0;
    std::int64_t smaller_logical = 0;
    std::int64_t smaller_allocated = 0;
};

// One of a folder's largest files.
struct LargeFile {
    std::uint32_t name = 0;
    FileKind kind = FileKind::OTHER;
    bool placeholder = false;
    bool removed = false;
    std::int64_t logical_bytes = 0;
    std::int64_t allocated_bytes = 0;
    std::int64_t modified_seconds = 0;
};

enum class UsageRoot : std::uint8_t {
    FOLDER,
    LINK,        // the path itself is a link: measured as the link, not followed
    MISSING,     // nothing there
    NOT_FOLDER,  // a file or device
};

// What a usage walk found. Node 0 is the root.
class UsageTree {
public:
    UsageRoot root_kind = UsageRoot::FOLDER;
    std::filesystem::path root_path;
    // False when the walk was stopped before every folder was listed.
    bool complete = true;
    KindBytes kind_bytes{};
    std::vector<UsageNode> nodes;
    std::vector<LargeFile> large_files;
    NameTable names;  // pool 0 holds the root's name, the empty one

    std::string_view name(UsageId id) const { return names.text(nodes[id].name); }
    std::filesystem::path path(UsageId id) const;
    std::filesystem::path file_path(UsageId folder, std::size_t large_file) const;
    std::span<const UsageNode> children(UsageId id) const;
    std::span<const LargeFile> largest_files(UsageId id) const;
    std::span<LargeFile> largest_files(UsageId id);
    // The folders that could not be read, in walk order.
    std::vector<UsageId> unreadable() const;
    // The node whose path is path, or NO_USAGE_NODE.
    UsageId find(const std::filesystem::path& path) const;

    // What the map does after the Recycle Bin took an item: its sizes leave every folder above it.
    void remove_node(UsageId id);
    void remove_large_file(UsageId folder, std::size_t index);
};

}  // namespace sorvanta
