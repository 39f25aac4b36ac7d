#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace sorvanta {

struct TrimResult {
    std::int64_t freed_bytes = 0;
    std::int64_t processes_trimmed = 0;
};

// What the trim asks of the system; tests replace it to watch which processes are opened.
struct TrimServices {
    // Identifiers of the running processes. Throws std::system_error when the list cannot be had.
    std::function<std::vector<std::uint32_t>()> list_processes;
    // Opens the process with the least access that emptying its working set needs, empties it
    // and closes it again. True when the process could be opened.
    std::function<bool(std::uint32_t)> trim_process;
    // Physical memory in use, in bytes.
    std::function<std::int64_t()> memory_in_use;
};

// The services of this system: the Toolhelp process list and EmptyWorkingSet on Windows,
// /proc and process_madvise(MADV_PAGEOUT) on Linux.
TrimServices system_trim_services();

// Empties the working set of every process that may be opened (never the idle and system
// processes, identifiers 0 to 4) and measures what that freed. A failure of the whole trim is
// printed to out as "Error during RAM trim: {error text}"; what was trimmed until then counts.
TrimResult trim_system_ram(const TrimServices& services, std::ostream& out);
TrimResult trim_system_ram();

}  // namespace sorvanta
