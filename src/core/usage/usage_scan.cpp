#include "core/usage/usage_scan.h"

#include <algorithm>
#include <unordered_set>

#include "core/platform/dir_stats.h"
#include "core/platform/usage_walk.h"

namespace sorvanta {

namespace {

struct FileIdentity {
    std::uint64_t volume;
    std::uint64_t index;
    bool operator==(const FileIdentity&) const = default;
};

struct IdentityHash {
    std::size_t operator()(const FileIdentity& id) const { return std::hash<std::uint64_t>()(id.index * 31U + id.volume); }
};

}  // namespace

// Receives each folder's listing from the walkers and keeps only what the tree holds: one node per
// folder or leaf, a folder's few largest files and the sum of the rest.
class UsageScan::Builder final : public UsageListener {
public:
    Builder(UsageTree& tree, const UsageOptions& options, const std::atomic<bool>& cancelled)
        : tree_(tree), options_(options), cancelled_(cancelled) {}

    void listed(std::uint32_t folder, std::span<const UsageEntry> entries, std::vector<std::uint32_t>& descend) override {
        try {
            add_listing(folder, entries, descend);
        } catch (...) {
            // Out of memory: this folder's listing is lost, and the tree says it is incomplete.
            lost_.store(true);
            descend.clear();
        }
    }

    void root_listed(const UsageEntry& self) override {
        std::lock_guard lock(mutex_);
        UsageNode& root = tree_.nodes[0];
        root.logical_bytes = self.logical_bytes;
        root.allocated_bytes = self.allocated_bytes;
        root.newest_seconds = self.modified_seconds;
    }

    bool lost() const { return lost_.load(); }

    void add_listing(std::uint32_t folder, std::span<const UsageEntry> entries, std::vector<std::uint32_t>& descend) {
        // Worked out before the lock: which files are counted (a hard link's file once) is the one
        // question that needs the walk's shared state, and only for files with several names.
        large_.clear();
        KindBytes kinds{};
        UsageNode own;
        std::size_t children = 0;
        std::uint32_t small = 0;
        for (const UsageEntry& entry : entries) {
            if (entry.kind != UsageEntryKind::FILE) {
                ++children;
                continue;
            }
            if (entry.shared && !first_sight(entry)) {
                continue;
            }
            own.files += 1;
            own.logical_bytes += entry.logical_bytes;
            own.allocated_bytes += entry.allocated_bytes;
            own.newest_seconds = std::max(own.newest_seconds, entry.modified_seconds);
            kinds[static_cast<std::size_t>(kind_of_file(entry.name))] += entry.logical_bytes;
            if (entry.logical_bytes >= options_.smallest_named_bytes) {
                large_.push_back(&entry);
            } else {
                ++small;
            }
        }
        const std::size_t kept = std::min(large_.size(), options_.largest_files);
        std::partial_sort(large_.begin(), large_.begin() + static_cast<std::ptrdiff_t>(kept), large_.end(),
                          [](const UsageEntry* a, const UsageEntry* b) { return a->logical_bytes > b->logical_bytes; });
        own.smaller_files = static_cast<std::uint32_t>(large_.size() - kept) + small;
        own.smaller_logical = own.logical_bytes;
        own.smaller_allocated = own.allocated_bytes;
        for (std::size_t i = 0; i < kept; ++i) {
            own.smaller_logical -= large_[i]->logical_bytes;
            own.smaller_allocated -= large_[i]->allocated_bytes;
        }
        own.main_kind = static_cast<FileKind>(std::max_element(kinds.begin(), kinds.end()) - kinds.begin());
        files_seen_.fetch_add(own.files, std::memory_order_relaxed);
        bytes_seen_.fetch_add(own.logical_bytes, std::memory_order_relaxed);

        std::lock_guard lock(mutex_);
        current_ = folder;
        for (std::size_t k = 0; k < FILE_KIND_COUNT; ++k) {
            tree_.kind_bytes[k] += kinds[k];
        }
        const auto first_large = static_cast<std::uint32_t>(tree_.large_files.size());
        for (std::size_t i = 0; i < kept; ++i) {
            const UsageEntry& file = *large_[i];
            tree_.large_files.push_back({tree_.names.add_unshared(file.name), kind_of_file(file.name), file.placeholder, false,
                                         file.logical_bytes, file.allocated_bytes, file.modified_seconds});
        }
        const auto first_child = static_cast<UsageId>(tree_.nodes.size());
        for (const UsageEntry& entry : entries) {
            if (entry.kind == UsageEntryKind::FILE) {
                continue;
            }
            UsageNode child;
            child.parent = folder;
            child.name = tree_.names.add(entry.name);
            child.kind = entry.kind == UsageEntryKind::FOLDER ? UsageNodeKind::FOLDER : UsageNodeKind::LINK;
            // A folder's own entry takes space too (du counts it); a link counts as itself.
            child.logical_bytes = entry.logical_bytes;
            child.allocated_bytes = entry.allocated_bytes;
            child.newest_seconds = entry.modified_seconds;
            child.folders = entry.kind == UsageEntryKind::FOLDER ? 1 : 0;
            const auto id = static_cast<UsageId>(tree_.nodes.size());
            tree_.nodes.push_back(child);
            if (entry.kind == UsageEntryKind::FOLDER) {
                descend.push_back(id);
            }
        }
        UsageNode& node = tree_.nodes[folder];
        node.first_child = first_child;
        node.child_count = static_cast<std::uint32_t>(children);
        node.first_large = first_large;
        node.large_count = static_cast<std::uint8_t>(kept);
        node.logical_bytes += own.logical_bytes;
        node.allocated_bytes += own.allocated_bytes;
        node.files += own.files;
        node.newest_seconds = std::max(node.newest_seconds, own.newest_seconds);
        node.smaller_files = own.smaller_files;
        node.smaller_logical = own.smaller_logical;
        node.smaller_allocated = own.smaller_allocated;
        node.main_kind = own.main_kind;
    }

    void unreadable(std::uint32_t folder) override {
        std::lock_guard lock(mutex_);
        tree_.nodes[folder].kind = UsageNodeKind::UNREADABLE;
    }

    bool stopped() const override { return cancelled_.load(std::memory_order_relaxed); }

    UsageProgress progress() const {
        UsageProgress progress{files_seen_.load(), bytes_seen_.load(), {}};
        std::lock_guard lock(mutex_);
        if (current_ != NO_USAGE_NODE) {
            progress.current_folder = tree_.path(current_);
        }
        return progress;
    }

private:
    bool first_sight(const UsageEntry& entry) {
        std::lock_guard lock(identities_mutex_);
        return identities_.insert({entry.volume, entry.index}).second;
    }

    UsageTree& tree_;
    const UsageOptions& options_;
    const std::atomic<bool>& cancelled_;
    mutable std::mutex mutex_;
    UsageId current_ = NO_USAGE_NODE;
    std::mutex identities_mutex_;
    std::unordered_set<FileIdentity, IdentityHash> identities_;
    std::atomic<std::int64_t> files_seen_{0};
    std::atomic<std::int64_t> bytes_seen_{0};
    std::atomic<bool> lost_{false};
    // Each walker has its own Builder call in flight, so this scratch list is per call.
    static thread_local std::vector<const UsageEntry*> large_;
};

thread_local std::vector<const UsageEntry*> UsageScan::Builder::large_;

namespace {

// After the walk each node holds its own files and its own entry; children come after their
// parent, so one pass from the end adds every subtree into its parent.
void roll_up(UsageTree& tree) {
    for (std::size_t i = tree.nodes.size(); i-- > 1;) {
        const UsageNode& child = tree.nodes[i];
        UsageNode& parent = tree.nodes[child.parent];
        parent.logical_bytes += child.logical_bytes;
        parent.allocated_bytes += child.allocated_bytes;
        parent.files += child.files;
        parent.folders += child.folders;
        parent.newest_seconds = std::max(parent.newest_seconds, child.newest_seconds);
    }
}

}  // namespace

UsageScan::UsageScan(std::filesystem::path root, UsageOptions options)
    : root_(std::move(root)), options_(options) {}

UsageScan::~UsageScan() = default;

UsageTree UsageScan::run() {
    UsageTree tree;
    tree.root_path = root_;
    try {
        const auto self = examine_path(root_);
        UsageNode root;
        root.name = tree.names.add({});
        if (!self) {
            tree.root_kind = UsageRoot::MISSING;
        } else if (self->kind == EntryKind::FILE) {
            tree.root_kind = UsageRoot::NOT_FOLDER;
        } else if (self->kind == EntryKind::OTHER) {
            // A link given as the root is measured as what it is: a link, its target not followed.
            tree.root_kind = std::filesystem::is_symlink(std::filesystem::symlink_status(root_)) ? UsageRoot::LINK
                                                                                                  : UsageRoot::NOT_FOLDER;
            root.kind = UsageNodeKind::LINK;
        }
        tree.nodes.push_back(root);
        if (tree.root_kind != UsageRoot::FOLDER) {
            return tree;
        }
        Builder builder(tree, options_, cancelled_);
        {
            std::lock_guard lock(builder_mutex_);
            builder_ = &builder;
        }
        walk_usage(root_, builder);
        {
            std::lock_guard lock(builder_mutex_);
            builder_ = nullptr;
        }
        tree.complete = !cancelled() && !builder.lost();
        roll_up(tree);
    } catch (...) {
        std::lock_guard lock(builder_mutex_);
        builder_ = nullptr;
        tree.complete = false;
    }
    return tree;
}

void UsageScan::cancel() { cancelled_.store(true); }

bool UsageScan::cancelled() const { return cancelled_.load(); }

UsageProgress UsageScan::progress() const {
    std::lock_guard lock(builder_mutex_);
    return builder_ != nullptr ? builder_->progress() : UsageProgress{};
}

}  // namespace sorvanta
