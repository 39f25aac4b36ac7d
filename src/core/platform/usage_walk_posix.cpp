/*
 * Walks a folder tree through directory descriptors and reports each folder's entries to a
 * listener. walk_usage checks and reports the root, then starts the shared walk with it as folder
 * 0. For each pending folder the visitor reads the listing, stats the entries, lets the listener
 * number the subfolders and queues those with the descriptor they are to be opened from. The names
 * handed to the listener live in the visitor's reused storage, so they hold only during the listed
 * call.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "core/platform/dir_stats_walk.h"
#include "core/platform/scoped_fd.h"
#include "core/platform/usage_walk.h"

namespace sorvanta {

namespace {

// O_NOFOLLOW makes the open fail if a folder was replaced by a link after its parent was listed.
constexpr int DIRECTORY_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::int64_t BLOCK_BYTES = 512;  // st_blocks counts these whatever the file system's block

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// As the measurement does: a folder opened relative to its parent's descriptor, held only until
// the parent's last subfolder is open.
struct PendingFolder {
    std::shared_ptr<const ScopedFd> parent;
    std::string name;
    std::uint32_t number = 0;
};

class UsageVisitor {
public:
    UsageVisitor(UsageListener& listener, dev_t volume) : listener_(&listener), volume_(volume) {}

    void operator()(PendingFolder folder, std::vector<PendingFolder>& subfolders, DirStats&) {
        if (listener_->stopped()) {
            return;
        }
        // Only the root has no parent; its name is the whole path, as the caller gave it.
        const int parent_fd = folder.parent ? folder.parent->get() : AT_FDCWD;
        auto fd = std::make_shared<const ScopedFd>(::openat(parent_fd, folder.name.c_str(), DIRECTORY_OPEN_FLAGS));
        // Released only after openat has used parent_fd, and before the listing, so a long listing
        // does not keep the parent open.
        folder.parent.reset();
        if (!fd->valid()) {
            listener_->unreadable(folder.number);
            return;
        }
        if (buffer_.empty()) {
            buffer_.resize(BUFFER_SIZE);
        }
        entries_.clear();
        names_.clear();
        bool complete = true;
        for (;;) {
            const ssize_t length = ::getdents64(fd->get(), buffer_.data(), buffer_.size());
            if (length <= 0) {
                // Zero is the end of the folder, a negative length an error. After an error the
                // entries read so far are still reported, followed by unreadable for the same
                // folder.
                complete = length == 0;
                break;
            }
            dir_walk::run_listing_read_hook();
            for (ssize_t offset = 0; offset < length;) {
                dirent64 entry;
                // Records vary in length, so only the fixed header is copied; a whole dirent64
                // could reach past the buffer's end. The name is read in place.
                std::memcpy(&entry, buffer_.data() + offset, offsetof(dirent64, d_name));
                const char* name = buffer_.data() + offset + offsetof(dirent64, d_name);
                offset += entry.d_reclen;
                if (is_dot_or_dot_dot(name)) {
                    continue;
                }
                struct stat status {};
                // Gone since the listing was read: nothing to count.
                if (::fstatat(fd->get(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                    continue;
                }
                // Added only once the stat has succeeded, and together with the entry, so both
                // lists share their indexes.
                names_.emplace_back(name);
                entries_.push_back(entry_of(status));
            }
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            entries_[i].name = names_[i];
        }
        descend_.clear();
        listener_->listed(folder.number, entries_, descend_);
        std::size_t next = 0;
        // The numbers go to the FOLDER entries in order: for a file, folder a and folder b with
        // {4, 5}, a gets 4 and b gets 5. Moving a name out spoils the view in its entry, so this
        // must follow listed.
        for (std::size_t i = 0; i < entries_.size() && next < descend_.size(); ++i) {
            if (entries_[i].kind == UsageEntryKind::FOLDER) {
                subfolders.push_back({fd, std::move(names_[i]), descend_[next++]});
            }
        }
        if (!complete) {
            listener_->unreadable(folder.number);
        }
    }

    UsageEntry entry_of(const struct stat& status) const {
        UsageEntry entry;
        entry.logical_bytes = static_cast<std::int64_t>(status.st_size);
        // This can differ from the logical size either way: a one-byte file in 8 blocks takes
        // 4096, while a sparse file takes less than its length.
        entry.allocated_bytes = static_cast<std::int64_t>(status.st_blocks) * BLOCK_BYTES;
        entry.modified_seconds = static_cast<std::int64_t>(status.st_mtime);
        if (S_ISREG(status.st_mode)) {
            entry.kind = UsageEntryKind::FILE;
            // Set for regular files only, as a folder's link count commonly exceeds one without it
            // being hard-linked.
            entry.shared = status.st_nlink > 1;
            entry.volume = static_cast<std::uint64_t>(status.st_dev);
            entry.index = static_cast<std::uint64_t>(status.st_ino);
        } else if (S_ISDIR(status.st_mode) && status.st_dev == volume_) {
            entry.kind = UsageEntryKind::FOLDER;
        } else {
            // Another volume mounted here is a leaf: its own map, not a part of this one.
            entry.kind = UsageEntryKind::LEAF;
        }
        return entry;
    }

private:
    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;
    UsageListener* listener_;
    dev_t volume_;
    std::vector<char> buffer_;
    std::vector<UsageEntry> entries_;
    std::deque<std::string> names_;
    std::vector<std::uint32_t> descend_;
};

}  // namespace

void walk_usage(const std::filesystem::path& root, UsageListener& listener) {
    struct stat status {};
    // lstat does not follow a final link, so a link given as root is reported unreadable, without
    // a root_listed call.
    if (::lstat(root.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        listener.unreadable(0);
        return;
    }
    UsageVisitor visitor(listener, status.st_dev);
    // Must precede the next line, which moves the visitor away. The root is on the visitor's own
    // volume, so its kind is FOLDER; its name stays empty.
    listener.root_listed(visitor.entry_of(status));
    dir_walk::SharedWalk<PendingFolder, UsageVisitor>(PendingFolder{nullptr, root.native(), 0}, std::move(visitor)).run();
}

std::filesystem::path usage_name_path(std::string_view name) { return std::filesystem::path(std::string(name)); }

}  // namespace sorvanta
