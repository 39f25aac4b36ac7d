#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/platform/system_info.h"

namespace sorvanta {

bool is_admin() { return geteuid() == 0; }

std::filesystem::path default_disk_root() { return "/"; }

RamInfo get_ram_info() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    std::int64_t total_kib = -1;
    std::int64_t available_kib = -1;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        std::int64_t value = 0;
        if (!(fields >> key >> value)) {
            continue;
        }
        if (key == "MemTotal:") {
            total_kib = value;
        } else if (key == "MemAvailable:") {
            available_kib = value;
        }
    }
    if (total_kib <= 0 || available_kib < 0) {
        return {};
    }
    return make_ram_info(total_kib * 1024, available_kib * 1024);
}

}  // namespace sorvanta
