#include "core/usage/usage_scan.h"

#include <algorithm>
#include <stdexcept>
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
// folder or leaf, a folder's few largest files and the sum of the rest. The walkers share nothing
// but the count of nodes: each keeps its names, largest files and kind totals in a shard of its
// own, and a folder's children are numbered in one step, so no walker waits for another.
class UsageScan::Builder final : public UsageListener {
public:
    Builder(UsageTree& tree, const UsageOptions& options, const std::atomic<bool>& cancelled)
        : tree_(tree), options_(options), cancelled_(cancelled), chunks_(std::make_unique<std::atomic<UsageNode*>[]>(MAX_CHUNKS)) {
        node(allocate(1)) = tree_.nodes[0];
    }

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
        UsageNode& root = node(0);
        root.logical_bytes = self.logical_bytes;
        root.allocated_bytes = self.allocated_bytes;
        root.newest_seconds = self.modified_seconds;
    }

    void unreadable(std::uint32_t folder) override { node(folder).kind = UsageNodeKind::UNREADABLE; }

    bool stopped() const override { return cancelled_.load(std::memory_order_relaxed); }

    bool lost() const { return lost_.load(); }

    // What a walker has in hand. The folder's path is read while walkers add to the tree: the
    // nodes and names on its way were all made before its number reached the walker that set it.
    UsageProgress progress() const {
        UsageProgress progress{files_seen_.load(), bytes_seen_.load(), {}};
        const UsageId current = current_.load(std::memory_order_acquire);
        if (current == NO_USAGE_NODE) {
            return progress;
        }
        std::vector<UsageId> chain;
        for (UsageId at = current; at != 0; at = node(at).parent) {
            chain.push_back(at);
        }
        progress.current_folder = tree_.root_path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            progress.current_folder /= usage_name_path(names_.text(node(*it).name));
        }
        return progress;
    }

    // Moves everything into the tree, once the walkers have ended.
    void finish() {
        const UsageId count = next_.load();
        tree_.nodes.resize(count);
        for (UsageId id = 0; id < count; ++id) {
            tree_.nodes[id] = node(id);
        }
        std::vector<std::uint32_t> base(NameTable::MAX_POOLS, 0);
        for (const auto& shard : shards_) {
            base[shard->pool] = static_cast<std::uint32_t>(tree_.large_files.size());
            tree_.large_files.insert(tree_.large_files.end(), shard->large.begin(), shard->large.end());
            for (std::size_t k = 0; k < FILE_KIND_COUNT; ++k) {
                tree_.kind_bytes[k] += shard->kinds[k];
            }
        }
        for (UsageNode& each : tree_.nodes) {
            if (each.large_count > 0) {
                each.first_large = base[each.first_large >> NameTable::POOL_SHIFT] +
                                   (each.first_large & ((1U << NameTable::POOL_SHIFT) - 1));
            }
        }
        tree_.names = std::move(names_);
    }

private:
    struct Shard {
        std::uint32_t pool = 0;
        NamePool* names = nullptr;
        std::vector<LargeFile> large;
        KindBytes kinds{};
        std::vector<const UsageEntry*> scratch;
    };

    static constexpr UsageId CHUNK_SHIFT = 14;
    static constexpr UsageId CHUNK_MASK = (1U << CHUNK_SHIFT) - 1;
    static constexpr std::size_t MAX_CHUNKS = std::size_t{1} << (32 - CHUNK_SHIFT);

    UsageNode& node(UsageId id) const {
        return chunks_[id >> CHUNK_SHIFT].load(std::memory_order_acquire)[id & CHUNK_MASK];
    }

    // Numbers count nodes in a row, their chunks made by whoever first needs them.
    UsageId allocate(std::size_t count) {
        const std::uint64_t first = next_.fetch_add(static_cast<UsageId>(count));
        if (first + count >= NO_USAGE_NODE) {
            throw std::length_error("too many folders");
        }
        const auto last = static_cast<UsageId>(first + count);
        for (UsageId chunk = static_cast<UsageId>(first) >> CHUNK_SHIFT; chunk <= (last >> CHUNK_SHIFT); ++chunk) {
            if (chunks_[chunk].load(std::memory_order_acquire) == nullptr) {
                std::lock_guard lock(chunks_mutex_);
                if (chunks_[chunk].load() == nullptr) {
                    owned_chunks_.push_back(std::make_unique<UsageNode[]>(CHUNK_MASK + 1));
                    chunks_[chunk].store(owned_chunks_.back().get(), std::memory_order_release);
                }
            }
        }
        return static_cast<UsageId>(first);
    }

    Shard& shard() {
        thread_local const Builder* owner = nullptr;
        thread_local Shard* mine = nullptr;
        if (owner != this) {
            std::lock_guard lock(shards_mutex_);
            auto made = std::make_unique<Shard>();
            made->names = names_.add_pool(made->pool);
            if (made->names == nullptr) {
                throw std::length_error("too many walkers");
            }
            mine = made.get();
            shards_.push_back(std::move(made));
            owner = this;
        }
        return *mine;
    }

    void add_listing(std::uint32_t folder, std::span<const UsageEntry> entries, std::vector<std::uint32_t>& descend) {
        Shard& own_shard = shard();
        std::vector<const UsageEntry*>& large = own_shard.scratch;
        large.clear();
        UsageNode own;
        KindBytes kinds{};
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
                large.push_back(&entry);
            } else {
                ++small;
            }
        }
        const std::size_t kept = std::min(large.size(), options_.largest_files);
        std::partial_sort(large.begin(), large.begin() + static_cast<std::ptrdiff_t>(kept), large.end(),
                          [](const UsageEntry* a, const UsageEntry* b) { return a->logical_bytes > b->logical_bytes; });
        own.smaller_files = static_cast<std::uint32_t>(large.size() - kept) + small;
        own.smaller_logical = own.logical_bytes;
        own.smaller_allocated = own.allocated_bytes;
        const auto first_large = NameTable::id(own_shard.pool, static_cast<std::uint32_t>(own_shard.large.size()));
        for (std::size_t i = 0; i < kept; ++i) {
            const UsageEntry& file = *large[i];
            own.smaller_logical -= file.logical_bytes;
            own.smaller_allocated -= file.allocated_bytes;
            own_shard.large.push_back({NameTable::id(own_shard.pool, own_shard.names->add_unshared(file.name)),
                                       kind_of_file(file.name), file.placeholder, false, file.logical_bytes,
                                       file.allocated_bytes, file.modified_seconds});
        }
        for (std::size_t k = 0; k < FILE_KIND_COUNT; ++k) {
            own_shard.kinds[k] += kinds[k];
        }
        files_seen_.fetch_add(own.files, std::memory_order_relaxed);
        bytes_seen_.fetch_add(own.logical_bytes, std::memory_order_relaxed);

        const UsageId first_child = children > 0 ? allocate(children) : 0;
        UsageId id = first_child;
        for (const UsageEntry& entry : entries) {
            if (entry.kind == UsageEntryKind::FILE) {
                continue;
            }
            UsageNode& child = node(id);
            child.parent = folder;
            child.name = NameTable::id(own_shard.pool, own_shard.names->add(entry.name));
            child.kind = entry.kind == UsageEntryKind::FOLDER ? UsageNodeKind::FOLDER : UsageNodeKind::LINK;
            // A folder's own entry takes space too (du counts it); a link counts as itself.
            child.logical_bytes = entry.logical_bytes;
            child.allocated_bytes = entry.allocated_bytes;
            child.newest_seconds = entry.modified_seconds;
            child.folders = entry.kind == UsageEntryKind::FOLDER ? 1 : 0;
            if (entry.kind == UsageEntryKind::FOLDER) {
                descend.push_back(id);
            }
            ++id;
        }
        UsageNode& self = node(folder);
        self.first_child = first_child;
        self.child_count = static_cast<std::uint32_t>(children);
        self.first_large = first_large;
        self.large_count = static_cast<std::uint8_t>(kept);
        self.logical_bytes += own.logical_bytes;
        self.allocated_bytes += own.allocated_bytes;
        self.files += own.files;
        self.newest_seconds = std::max(self.newest_seconds, own.newest_seconds);
        self.smaller_files = own.smaller_files;
        self.smaller_logical = own.smaller_logical;
        self.smaller_allocated = own.smaller_allocated;
        self.main_kind = static_cast<FileKind>(std::max_element(kinds.begin(), kinds.end()) - kinds.begin());
        current_.store(folder, std::memory_order_release);
    }

    bool first_sight(const UsageEntry& entry) {
        std::lock_guard lock(identities_mutex_);
        return identities_.insert({entry.volume, entry.index}).second;
    }

    UsageTree& tree_;
    const UsageOptions& options_;
    const std::atomic<bool>& cancelled_;
    std::unique_ptr<std::atomic<UsageNode*>[]> chunks_;
    std::mutex chunks_mutex_;
    std::vector<std::unique_ptr<UsageNode[]>> owned_chunks_;
    std::atomic<UsageId> next_{0};
    NameTable names_;
    std::mutex shards_mutex_;
    std::vector<std::unique_ptr<Shard>> shards_;
    std::atomic<UsageId> current_{NO_USAGE_NODE};
    std::mutex identities_mutex_;
    std::unordered_set<FileIdentity, IdentityHash> identities_;
    std::atomic<std::int64_t> files_seen_{0};
    std::atomic<std::int64_t> bytes_seen_{0};
    std::atomic<bool> lost_{false};
};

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

namespace {

// The root as the scan's targets spell their paths: absolute, without "." or ".." or a trailing
// separator, so that a target is found on the tree by its path however the root was given.
std::filesystem::path plain_root(const std::filesystem::path& given) {
    std::error_code failed;
    std::filesystem::path root = std::filesystem::absolute(given, failed);
    if (failed) {
        return given;
    }
    root = root.lexically_normal();
    if (!root.has_filename() && root.has_relative_path()) {
        root = root.parent_path();
    }
    return root;
}

}  // namespace

UsageTree UsageScan::run() {
    UsageTree tree;
    tree.root_path = plain_root(root_);
    try {
        const auto self = examine_path(root_);
        UsageNode root;
        root.name = 0;  // the empty name every pool starts with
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
            // No progress is read from the builder once it hands its parts to the tree: the last
            // one stands from here on.
            std::lock_guard lock(builder_mutex_);
            last_progress_ = builder.progress();
            builder_ = nullptr;
        }
        builder.finish();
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
    return builder_ != nullptr ? builder_->progress() : last_progress_;
}

}  // namespace sorvanta
