#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>

#include "core/platform/dir_stats_many.h"
#include "core/platform/dir_stats_walk.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta {

namespace {

constexpr int DIRECTORY_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

struct Tally {
    std::atomic<std::int64_t> bytes{0};
    std::atomic<std::int64_t> files{0};
};

// As get_dir_stats' walk: each folder opened relative to its parent's descriptor, kinds from the
// listing, one fstatat per regular file; the sums go to the tally of the folder measured.
struct PendingDir {
    std::shared_ptr<const ScopedFd> parent;
    std::string name;
    int depth = 1;
    Tally* tally = nullptr;
};

class KeepingVisitor {
public:
    KeepingVisitor(KeptByName kept, int max_depth) : kept_(kept), max_depth_(max_depth) {}

    void operator()(PendingDir dir, std::vector<PendingDir>& subfolders, DirStats& /*tally*/) {
        const int parent_fd = dir.parent ? dir.parent->get() : AT_FDCWD;
        auto fd = std::make_shared<const ScopedFd>(::openat(parent_fd, dir.name.c_str(), DIRECTORY_OPEN_FLAGS));
        dir.parent.reset();
        if (!fd->valid()) {
            return;
        }
        if (buffer_.empty()) {
            buffer_.resize(BUFFER_SIZE);
        }
        const bool descend = dir.depth < max_depth_;
        std::int64_t bytes = 0;
        std::int64_t files = 0;
        for (;;) {
            const ssize_t length = ::getdents64(fd->get(), buffer_.data(), buffer_.size());
            if (length <= 0) {
                break;
            }
            dir_walk::run_listing_read_hook();
            for (ssize_t offset = 0; offset < length;) {
                dirent64 entry;
                std::memcpy(&entry, buffer_.data() + offset, offsetof(dirent64, d_name));
                const char* name = buffer_.data() + offset + offsetof(dirent64, d_name);
                offset += entry.d_reclen;
                if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
                    continue;
                }
                unsigned char type = entry.d_type;
                struct stat status {};
                if (type == DT_REG || type == DT_UNKNOWN) {
                    if (::fstatat(fd->get(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                        continue;
                    }
                    type = S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_UNKNOWN;
                }
                if ((type != DT_REG && type != DT_DIR) || kept_(name, type == DT_DIR)) {
                    continue;
                }
                if (type == DT_REG) {
                    bytes += status.st_size;
                    files += 1;
                } else if (descend) {
                    subfolders.push_back({fd, name, dir.depth + 1, dir.tally});
                }
            }
        }
        dir.tally->bytes += bytes;
        dir.tally->files += files;
    }

private:
    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;
    KeptByName kept_;
    int max_depth_;
    std::vector<char> buffer_;
};

}  // namespace

std::vector<DirStats> get_dir_stats_of(const std::vector<std::filesystem::path>& folders, KeptByName kept,
                                       int max_depth) {
    std::vector<DirStats> stats(folders.size());
    try {
        std::vector<Tally> tallies(folders.size());
        std::vector<PendingDir> starts;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const auto self = examine_path(folders[i]);
            if (self && self->kind == EntryKind::DIRECTORY && max_depth >= 1) {
                starts.push_back({nullptr, folders[i].native(), 1, &tallies[i]});
            }
        }
        if (!starts.empty()) {
            dir_walk::SharedWalk<PendingDir, KeepingVisitor>(std::move(starts), KeepingVisitor(kept, max_depth)).run();
        }
        for (std::size_t i = 0; i < folders.size(); ++i) {
            stats[i] = {tallies[i].bytes.load(), tallies[i].files.load()};
        }
    } catch (...) {
        // Only memory exhaustion gets here: nothing measured rather than a failed scan.
    }
    return stats;
}

}  // namespace sorvanta
