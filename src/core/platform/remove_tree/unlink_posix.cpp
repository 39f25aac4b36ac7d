/*
 * Takes single entries out of an open folder by name and adds up the bytes of the regular files
 * that really went.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/platform/remove_tree/parts_posix.h"

namespace sorvanta::tree_removal {

// Only regular files count, as in the measurement.
std::error_code unlink_counted(int dir_fd, const Entry& entry, std::int64_t& removed_bytes) {
    struct stat info {};
    // Read ahead of the unlink, which takes the name away; a failed unlink returns before the
    // count, so a retry adds the size once.
    const bool counted = (entry.type == DT_REG || entry.type == DT_UNKNOWN) &&
                         ::fstatat(dir_fd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(info.st_mode);
    if (::unlinkat(dir_fd, entry.name.c_str(), 0) != 0) {
        return last_error();
    }
    if (counted) {
        removed_bytes += info.st_size;
    }
    return {};
}

std::error_code remove_empty_folder(int parent_fd, const std::string& name) {
    return ::unlinkat(parent_fd, name.c_str(), AT_REMOVEDIR) == 0 ? std::error_code{} : last_error();
}

}  // namespace sorvanta::tree_removal
