#include "core/platform/system_info.h"

#include <cmath>
#include <system_error>

namespace sorvanta {

namespace {

double percent_one_decimal(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) {
        return 0.0;
    }
    return std::round(static_cast<double>(part) * 1000.0 / static_cast<double>(whole)) / 10.0;
}

}  // namespace

DiskInfo make_disk_info(std::int64_t total_bytes, std::int64_t free_bytes) {
    if (total_bytes <= 0) {
        return {};
    }
    DiskInfo info;
    info.total_bytes = total_bytes;
    info.free_bytes = free_bytes;
    info.used_bytes = total_bytes - free_bytes;
    info.percent_used = percent_one_decimal(info.used_bytes, total_bytes);
    return info;
}

RamInfo make_ram_info(std::int64_t total_bytes, std::int64_t available_bytes) {
    if (total_bytes <= 0) {
        return {};
    }
    RamInfo info;
    info.total_bytes = total_bytes;
    info.available_bytes = available_bytes;
    info.used_bytes = total_bytes - available_bytes;
    info.percent_used = percent_one_decimal(info.used_bytes, total_bytes);
    return info;
}

DiskInfo get_disk_info(const std::filesystem::path& path) {
    std::error_code error;
    const auto space = std::filesystem::space(path, error);
    if (error || space.capacity == static_cast<std::uintmax_t>(-1)) {
        return {};
    }
    return make_disk_info(static_cast<std::int64_t>(space.capacity), static_cast<std::int64_t>(space.free));
}

}  // namespace sorvanta
