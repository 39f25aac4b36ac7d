#include "core/platform/memory_trim.h"

#include <exception>
#include <iostream>

#include "core/platform/system_info.h"

namespace sorvanta {

TrimResult trim_system_ram(const TrimServices& services, std::ostream& out) {
    const std::int64_t before = services.memory_in_use();
    TrimResult result;
    try {
        for (const std::uint32_t pid : services.list_processes()) {
            if (pid > 4 && services.trim_process(pid)) {
                ++result.processes_trimmed;
            }
        }
    } catch (const std::exception& error) {
        out << "Error during RAM trim: " << error.what() << '\n';
    }
    const std::int64_t after = services.memory_in_use();
    // Only what was measured: other programs may take memory while the trim runs, and a figure
    // the program did not see is no result.
    result.freed_bytes = before > after ? before - after : 0;
    return result;
}

TrimResult trim_system_ram() { return trim_system_ram(system_trim_services(), std::cout); }

}  // namespace sorvanta
