#include <sys/stat.h>

#include <system_error>

#include "core/platform/scanned_disk.h"
#include "core/platform/standard_folders.h"

namespace sorvanta {

std::filesystem::path mount_point_of(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path current = std::filesystem::canonical(path, error);
    struct stat info {};
    if (error || ::stat(current.c_str(), &info) != 0) {
        return "/";
    }
    const dev_t device = info.st_dev;
    while (current.has_relative_path()) {
        const std::filesystem::path parent = current.parent_path();
        struct stat above {};
        if (::stat(parent.c_str(), &above) != 0 || above.st_dev != device) {
            break;
        }
        current = parent;
    }
    return current;
}

ScannedDisk scanned_disk() {
    const std::filesystem::path home = folder_from_environment("HOME").value_or("/");
    const std::filesystem::path mount = mount_point_of(home);
    return {mount, "Disk " + mount.string()};
}

}  // namespace sorvanta
