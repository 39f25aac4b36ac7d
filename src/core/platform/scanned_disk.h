#pragma once

#include <filesystem>
#include <string>

namespace sorvanta {

// The volume the window reports beside the scan: drive C on Windows; on Linux the filesystem that
// holds the home folder, named by where it is mounted.
struct ScannedDisk {
    std::filesystem::path path;
    std::string name;  // "Drive C", "Disk /home"
};

ScannedDisk scanned_disk();

// The folder a filesystem holding path is mounted on: the highest folder above path on the same
// device, links followed. The root when path cannot be examined.
std::filesystem::path mount_point_of(const std::filesystem::path& path);

}  // namespace sorvanta
