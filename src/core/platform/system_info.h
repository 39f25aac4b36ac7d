#pragma once

#include <cstdint>
#include <filesystem>

namespace sorvanta {

struct DiskInfo {
    std::int64_t total_bytes = 0;
    std::int64_t used_bytes = 0;
    std::int64_t free_bytes = 0;
    double percent_used = 0.0;
};

struct RamInfo {
    std::int64_t total_bytes = 0;
    std::int64_t used_bytes = 0;
    std::int64_t available_bytes = 0;
    double percent_used = 0.0;
};

// True when the process runs with administrator rights (Windows) or as root (POSIX). Never elevates.
bool is_admin();

// "C:\" on Windows, "/" elsewhere.
std::filesystem::path default_disk_root();

// Usage of the volume holding path; every figure zero when it cannot be read.
DiskInfo get_disk_info(const std::filesystem::path& path = default_disk_root());

// Physical memory; every figure zero when it cannot be read.
RamInfo get_ram_info();

// The figures above as the two records, with percentages to one decimal.
DiskInfo make_disk_info(std::int64_t total_bytes, std::int64_t free_bytes);
RamInfo make_ram_info(std::int64_t total_bytes, std::int64_t available_bytes);

}  // namespace sorvanta
