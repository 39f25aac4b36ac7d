#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/platform/dir_stats.h"
#include "core/platform/descriptor_room_posix.h"
#include "core/platform/dir_stats_walk.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta {

namespace {

// O_NOFOLLOW makes the open fail if a folder has been swapped for a link since it was listed, and
// O_CLOEXEC keeps the descriptor out of programs started meanwhile.
constexpr int DIRECTORY_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) {
        return EntryKind::FILE;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::DIRECTORY;
    }
    return EntryKind::OTHER;
}

ListedEntry listed_entry(std::filesystem::path name, const struct stat& status) {
    const EntryKind kind = kind_of(status.st_mode);
    if (kind == EntryKind::OTHER) {
        return {std::move(name), kind, 0, 0};
    }
    // A folder's st_size describes its own record on disk, not its contents, so it is reported as
    // 0.
    const std::int64_t size = kind == EntryKind::FILE ? static_cast<std::int64_t>(status.st_size) : 0;
    return {std::move(name), kind, size, static_cast<std::int64_t>(status.st_mtime)};
}

// A folder waiting to be listed, opened relative to its parent's descriptor. Sharing that
// descriptor keeps it open exactly until the last subfolder of the parent has been opened, so a
// long chain of folders holds only a couple of descriptors, and no path is resolved again.
struct PendingDir {
    std::shared_ptr<const ScopedFd> parent;
    std::string name;  // below parent; the whole path for the measured folder
    int depth = 1;
};

class TreeVisitor {
public:
    explicit TreeVisitor(int max_depth) : max_depth_(max_depth) {}

    void operator()(PendingDir dir, std::vector<PendingDir>& subfolders, DirStats& tally) {
        // With no parent, the name is the whole measured path, and AT_FDCWD resolves a relative
        // one against the working directory.
        const int parent_fd = dir.parent ? dir.parent->get() : AT_FDCWD;
        auto fd = std::make_shared<const ScopedFd>(::openat(parent_fd, dir.name.c_str(), DIRECTORY_OPEN_FLAGS));
        // Without this, the parent's descriptor would stay open for the whole listing below.
        dir.parent.reset();
        if (!fd->valid()) {
            return;
        }
        // Allocated on first use, so copying a visitor that has not run yet copies no 64 KiB
        // block.
        if (buffer_.empty()) {
            buffer_.resize(BUFFER_SIZE);
        }
        // With max_depth 2, the measured folder at depth 1 queues its subfolders at depth 2, which
        // count their files but queue nothing.
        const bool descend = dir.depth < max_depth_;
        for (;;) {
            const ssize_t length = ::getdents64(fd->get(), buffer_.data(), buffer_.size());
            // Zero is the end of the listing and a negative value an error; either way the tally
            // so far stands.
            if (length <= 0) {
                return;
            }
            dir_walk::run_listing_read_hook();
            for (ssize_t offset = 0; offset < length;) {
                dirent64 entry;
                // Only the fixed header is copied: records vary in length, and a full dirent64
                // could reach past the end of the buffer. The name is read in place.
                std::memcpy(&entry, buffer_.data() + offset, offsetof(dirent64, d_name));
                const char* name = buffer_.data() + offset + offsetof(dirent64, d_name);
                offset += entry.d_reclen;
                if (is_dot_or_dot_dot(name)) {
                    continue;
                }
                unsigned char type = entry.d_type;
                struct stat status {};
                // A file needs the call for its size, and DT_UNKNOWN because the file system did
                // not tell the kind.
                if (type == DT_REG || type == DT_UNKNOWN) {
                    // The file may be gone, or replaced, since the listing was read.
                    if (::fstatat(fd->get(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                        continue;
                    }
                    // A file replaced by a link becomes DT_UNKNOWN here, so it is neither counted
                    // nor descended into.
                    type = S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_UNKNOWN;
                }
                if (type == DT_REG) {
                    tally.total_bytes += status.st_size;
                    tally.file_count += 1;
                } else if (type == DT_DIR && descend) {
                    subfolders.push_back({fd, name, dir.depth + 1});
                }
            }
        }
    }

private:
    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;
    int max_depth_;
    std::vector<char> buffer_;
};

// Owns a DIR* from opendir.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

namespace dir_walk {

// A walker holds one descriptor per level below the folder it is in (and one in hand), so the
// walkers of the deepest measurement must fit the limit with room left for the rest of the program.
int walkers_allowed() { return walkers_within_descriptor_limit(DEFAULT_MAX_DEPTH + 2, WALKERS_FOR_THE_DISK); }

DirStats measure_tree(const std::filesystem::path& path, int max_depth) {
    return SharedWalk<PendingDir, TreeVisitor>(PendingDir{nullptr, path.native(), 1}, TreeVisitor(max_depth)).run();
}

}  // namespace dir_walk

namespace {

// Hands each name of the folder's listing, with the folder's descriptor, to visit ("." and ".."
// left out); false when the listing could not be read to its end.
template <typename Visit>
bool for_each_name(const std::filesystem::path& dir, Visit visit) {
    const std::unique_ptr<DIR, DirCloser> listing(::opendir(dir.c_str()));
    if (!listing) {
        return false;
    }
    const int fd = ::dirfd(listing.get());
    for (;;) {
        // A null from readdir means either the end or an error, and only errno tells them apart.
        // It is cleared on each round because calls made by visit may have set it.
        errno = 0;
        const dirent* entry = ::readdir(listing.get());
        if (entry == nullptr) {
            return errno == 0;
        }
        if (!is_dot_or_dot_dot(entry->d_name)) {
            visit(fd, *entry);
        }
    }
}

}  // namespace

bool list_directory(const std::filesystem::path& dir, const std::function<void(const ListedEntry&)>& visit) {
    return for_each_name(dir, [&](int fd, const dirent& entry) {
        struct stat status {};
        // An entry that fails here is skipped without making the listing itself count as failed.
        if (::fstatat(fd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            visit(listed_entry(entry.d_name, status));
        }
    });
}

bool list_kinds(const std::filesystem::path& dir, const std::function<void(const ListedEntry&)>& visit) {
    return for_each_name(dir, [&](int fd, const dirent& entry) {
        if (entry.d_type == DT_UNKNOWN) {
            struct stat status {};
            if (::fstatat(fd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
                visit({entry.d_name, kind_of(status.st_mode), 0, 0});
            }
            return;
        }
        // A link is listed with a type of its own, DT_LNK, and so ends up as OTHER without being
        // examined.
        const EntryKind kind = entry.d_type == DT_REG   ? EntryKind::FILE
                               : entry.d_type == DT_DIR ? EntryKind::DIRECTORY
                                                        : EntryKind::OTHER;
        visit({entry.d_name, kind, 0, 0});
    });
}

std::optional<ListedEntry> examine_path(const std::filesystem::path& path) {
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return listed_entry(path.filename(), status);
}

}  // namespace sorvanta
