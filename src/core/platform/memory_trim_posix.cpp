#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/platform/memory_trim.h"
#include "core/platform/scoped_fd.h"
#include "core/platform/system_info.h"

namespace sorvanta {

namespace {

std::vector<std::uint32_t> list_processes() {
    std::vector<std::uint32_t> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        std::uint32_t pid = 0;
        const auto [end, parse_error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (parse_error == std::errc{} && end == name.data() + name.size()) {
            ids.push_back(pid);
        }
    }
    if (error) {
        throw std::system_error(error, "process list");
    }
    return ids;
}

// Asks the kernel to page out the process's mappings, as far as it allows this caller to.
bool trim_process(std::uint32_t pid) {
#if defined(SYS_pidfd_open) && defined(SYS_process_madvise) && defined(MADV_PAGEOUT)
    const ScopedFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0)));
    if (!pidfd.valid()) {
        return false;
    }
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    bool advised = false;
    for (std::string line; std::getline(maps, line);) {
        // The kernel's own pages ([vvar], [vdso], [vsyscall]) cannot be paged out.
        if (line.find(" [v") != std::string::npos) {
            continue;
        }
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        const auto dash = line.find('-');
        const auto space = line.find(' ');
        if (dash == std::string::npos || space == std::string::npos ||
            std::from_chars(line.data(), line.data() + dash, start, 16).ec != std::errc{} ||
            std::from_chars(line.data() + dash + 1, line.data() + space, end, 16).ec != std::errc{} || end <= start) {
            continue;
        }
        iovec range{reinterpret_cast<void*>(start), end - start};
        if (::syscall(SYS_process_madvise, pidfd.get(), &range, 1, MADV_PAGEOUT, 0) >= 0) {
            advised = true;
        } else if (errno == EPERM || errno == ENOSYS) {
            return false;
        }
    }
    return advised;
#else
    (void)pid;
    return false;
#endif
}

}  // namespace

TrimServices system_trim_services() {
    return {list_processes, trim_process, [] { return get_ram_info().used_bytes; }};
}

}  // namespace sorvanta
