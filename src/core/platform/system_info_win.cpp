#include <windows.h>
#include <shlobj.h>

#include "core/platform/system_info.h"

namespace sorvanta {

bool is_admin() { return IsUserAnAdmin() != FALSE; }

std::filesystem::path default_disk_root() { return L"C:\\"; }

RamInfo get_ram_info() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status)) {
        return {};
    }
    return make_ram_info(static_cast<std::int64_t>(status.ullTotalPhys), static_cast<std::int64_t>(status.ullAvailPhys));
}

}  // namespace sorvanta
