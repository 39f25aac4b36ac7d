#include "core/platform/path_checks.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace sorvanta {

bool is_absolute_path(const std::filesystem::path& path) { return path.is_absolute(); }

bool path_exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

}  // namespace sorvanta
