#include "cli/commands/usage_listing.h"

#include <algorithm>

#include "core/text/path_text.h"

namespace sorvanta::cli {

namespace {

double share_of(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

UsageItemKind item_kind(UsageNodeKind kind) {
    switch (kind) {
        case UsageNodeKind::LINK: return UsageItemKind::LINK;
        case UsageNodeKind::UNREADABLE: return UsageItemKind::UNREADABLE;
        default: return UsageItemKind::FOLDER;
    }
}

struct Builder {
    const UsageTree& tree;
    const std::vector<MarkedTarget>& marks;
    int top;

    UsageItem node_item(UsageId id, int levels_left) const {
        const UsageNode& node = tree.nodes[id];
        const std::filesystem::path path = tree.path(id);
        UsageItem item{item_kind(node.kind),
                       id == 0 ? path_to_utf8(path) : path_to_utf8(path.filename()),
                       path_to_utf8(path),
                       node.logical_bytes,
                       node.allocated_bytes,
                       node.files,
                       node.folders,
                       node.newest_seconds,
                       1.0,
                       0,
                       target_at(marks, id),
                       {}};
        if (levels_left > 0 && node.kind != UsageNodeKind::LINK) {
            add_children(id, item, levels_left - 1);
        }
        return item;
    }

    void add_children(UsageId id, UsageItem& item, int levels_left) const {
        struct Entry {
            std::int64_t size;
            UsageId node;
            std::optional<std::size_t> file;
        };
        std::vector<Entry> entries;
        const UsageNode& folder = tree.nodes[id];
        for (UsageId child = folder.first_child; child < folder.first_child + folder.child_count; ++child) {
            if (tree.nodes[child].kind != UsageNodeKind::REMOVED) {
                entries.push_back({tree.nodes[child].logical_bytes, child, std::nullopt});
            }
        }
        const auto files = tree.largest_files(id);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!files[i].removed) {
                entries.push_back({files[i].logical_bytes, id, i});
            }
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.size > b.size; });
        const std::size_t shown = std::min(entries.size(), static_cast<std::size_t>(std::max(top, 0)));
        for (std::size_t i = 0; i < shown; ++i) {
            UsageItem child = entries[i].file ? file_item(id, *entries[i].file) : node_item(entries[i].node, levels_left);
            child.share = share_of(child.logical_bytes, item.logical_bytes);
            item.children.push_back(std::move(child));
        }
        UsageItem rest{UsageItemKind::SMALLER, "", "", 0, 0, 0, 0, 0, 0.0, 0, nullptr, {}};
        for (std::size_t i = shown; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            if (entry.file) {
                const LargeFile& file = files[*entry.file];
                rest.logical_bytes += file.logical_bytes;
                rest.allocated_bytes += file.allocated_bytes;
                rest.files += 1;
                rest.modified_seconds = std::max(rest.modified_seconds, file.modified_seconds);
            } else {
                const UsageNode& node = tree.nodes[entry.node];
                rest.logical_bytes += node.logical_bytes;
                rest.allocated_bytes += node.allocated_bytes;
                rest.files += node.files;
                rest.folders += node.folders;
                rest.modified_seconds = std::max(rest.modified_seconds, node.newest_seconds);
            }
            rest.items += 1;
        }
        rest.logical_bytes += folder.smaller_logical;
        rest.allocated_bytes += folder.smaller_allocated;
        rest.files += folder.smaller_files;
        rest.items += folder.smaller_files;
        if (rest.items > 0) {
            rest.name = std::to_string(rest.items) + (rest.items == 1 ? " smaller item" : " smaller items");
            rest.share = share_of(rest.logical_bytes, item.logical_bytes);
            item.children.push_back(std::move(rest));
        }
    }

    UsageItem file_item(UsageId folder, std::size_t index) const {
        const LargeFile& file = tree.largest_files(folder)[index];
        const std::filesystem::path path = tree.file_path(folder, index);
        return {UsageItemKind::FILE,
                path_to_utf8(path.filename()),
                path_to_utf8(path),
                file.logical_bytes,
                file.allocated_bytes,
                1,
                0,
                file.modified_seconds,
                1.0,
                0,
                target_at(marks, folder, index),
                {}};
    }
};

}  // namespace

UsageItem usage_listing(const UsageTree& tree, const std::vector<MarkedTarget>& marks, int depth, int top) {
    return Builder{tree, marks, top}.node_item(0, std::max(depth, 0));
}

}  // namespace sorvanta::cli
