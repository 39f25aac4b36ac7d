#include "core/optimizer.h"

#include "core/cleaner.h"
#include "core/catalogue/windows/gpu_cache.h"
#include "core/catalogue/linux/linux_scan.h"
#include "core/platform/dns.h"
#include "core/records/format.h"

namespace sorvanta {

std::string BoostResult::total_freed_str() const { return format_size(total_freed_bytes()); }

BoostSteps system_boost_steps() {
    return {[] { return trim_system_ram(); }, scan_gpu_cache,
            [](const TargetList& targets) { return SystemCleaner().clean_targets(targets).freed_bytes; },
            flush_dns_cache};
}

SystemOptimizer::SystemOptimizer() {
    if (windows_catalogue_applies()) {
        folders_ = read_standard_folders();
        steps_ = system_boost_steps();
    } else {
        const LinuxFolders linux_folders = read_linux_folders();
        folders_ = standard_folders_of(linux_folders);
        steps_ = linux_boost_steps(linux_folders);
    }
}

SystemOptimizer::SystemOptimizer(StandardFolders folders)
    : SystemOptimizer(std::move(folders), system_boost_steps()) {}

SystemOptimizer::SystemOptimizer(StandardFolders folders, BoostSteps steps)
    : folders_(std::move(folders)), steps_(std::move(steps)) {}

BoostResult SystemOptimizer::run_game_boost() const {
    BoostResult result;
    try {
        const TrimResult trim = steps_.trim_memory();
        result.ram_freed_bytes = trim.freed_bytes;
        result.processes_trimmed = trim.processes_trimmed;
    } catch (...) {
        // The trim reports its own failures; anything else it lets out only costs its figures.
    }

    TargetList caches;
    try {
        caches = steps_.find_shader_caches(folders_.local_app_data, folders_.app_data);
    } catch (...) {
        // A detector that fails finds nothing; the boost goes on with the DNS flush.
    }
    if (!caches.empty()) {
        result.gpu_freed_bytes = steps_.clean(caches);
    }
    try {
        result.dns_flushed = steps_.flush_dns();
    } catch (...) {
        result.dns_flushed = false;
    }
    return result;
}

}  // namespace sorvanta
