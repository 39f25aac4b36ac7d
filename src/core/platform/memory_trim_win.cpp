#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <system_error>

#include "core/platform/memory_trim.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/system_info.h"

namespace sorvanta {

namespace {

std::vector<std::uint32_t> list_processes() {
    const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "process list");
    }
    std::vector<std::uint32_t> ids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        ids.push_back(entry.th32ProcessID);
    }
    return ids;
}

// EmptyWorkingSet needs no more than these two rights, so nothing broader is asked for.
bool trim_process(std::uint32_t pid) {
    const ScopedHandle process(OpenProcess(PROCESS_SET_QUOTA | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process.valid()) {
        return false;
    }
    EmptyWorkingSet(process.get());
    return true;
}

}  // namespace

TrimServices system_trim_services() {
    return {list_processes, trim_process, [] { return get_ram_info().used_bytes; }};
}

}  // namespace sorvanta
