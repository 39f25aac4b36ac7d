/*
 * Lists one folder of a measurement through getdents64, adds up its regular files and turns its
 * subfolders into further steps. Those steps share this folder's descriptor, which closes after
 * the last of them has let go of it. The sums gather in locals and reach the shared atomic tally
 * once per folder.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/platform/dir_stats_many.h"
#include "core/platform/dir_stats_walk.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta {

namespace {

// With O_NOFOLLOW and O_DIRECTORY, a folder replaced by a link or a file since it was listed fails
// to open and adds nothing.
constexpr int DIRECTORY_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t BUFFER_SIZE = 64 * 1024;

}  // namespace

// As get_dir_stats' walk: each folder opened relative to its parent's descriptor, kinds from the
// listing, one fstatat per regular file; the sums go to the tally of the folder measured.
void measure_step(MeasureStep step, KeptByName kept, int max_depth, std::vector<MeasureStep>& next) {
    // One listing buffer per walker, whichever walk it serves.
    thread_local std::vector<char> buffer;
    const int parent_fd = step.parent ? step.parent->get() : AT_FDCWD;
    auto fd = std::make_shared<const ScopedFd>(::openat(parent_fd, step.name.c_str(), DIRECTORY_OPEN_FLAGS));
    // Let go before the listing, so the parent's descriptor is not held open while this folder is
    // read.
    step.parent.reset();
    if (!fd->valid()) {
        return;
    }
    if (buffer.empty()) {
        buffer.resize(BUFFER_SIZE);
    }
    const bool descend = step.depth < max_depth;
    std::int64_t bytes = 0;
    std::int64_t files = 0;
    for (;;) {
        const ssize_t length = ::getdents64(fd->get(), buffer.data(), buffer.size());
        // Zero is the end and a negative value an error; either way the sums so far still count.
        if (length <= 0) {
            break;
        }
        dir_walk::run_listing_read_hook();
        for (ssize_t offset = 0; offset < length;) {
            dirent64 entry;
            // Only the fixed header is copied: records vary in length, and a whole dirent64 could
            // reach past the buffer's end.
            std::memcpy(&entry, buffer.data() + offset, offsetof(dirent64, d_name));
            const char* name = buffer.data() + offset + offsetof(dirent64, d_name);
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
            if ((type != DT_REG && type != DT_DIR) || kept(name, type == DT_DIR)) {
                continue;
            }
            if (type == DT_REG) {
                bytes += status.st_size;
                files += 1;
            } else if (descend) {
                // The name is copied, as the next read overwrites the buffer. With max_depth 2,
                // the measured folder at depth 1 pushes its subfolders at depth 2, and those push
                // none.
                next.push_back({fd, name, step.depth + 1, step.tally});
            }
        }
    }
    step.tally->bytes += bytes;
    step.tally->files += files;
}

}  // namespace sorvanta
