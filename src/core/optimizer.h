#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records/models.h"
#include "core/platform/memory_trim.h"
#include "core/machine/standard_folders.h"

namespace sorvanta {

struct BoostResult {
    std::int64_t ram_freed_bytes = 0;
    std::int64_t gpu_freed_bytes = 0;
    std::int64_t processes_trimmed = 0;
    bool dns_flushed = false;

    std::int64_t total_freed_bytes() const { return ram_freed_bytes + gpu_freed_bytes; }
    std::string total_freed_str() const;
};

// The three steps of a boost; tests replace them to watch the order and the hand-offs.
struct BoostSteps {
    std::function<TrimResult()> trim_memory;
    std::function<TargetList(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data)>
        find_shader_caches;
    std::function<std::int64_t(const TargetList&)> clean;
    std::function<bool()> flush_dns;
};

// The real steps: trim_system_ram, scan_gpu_cache, a real clean by a new SystemCleaner, flush_dns_cache.
BoostSteps system_boost_steps();

class SystemOptimizer {
public:
    // Reads the profile and the two application-data folders from the environment, once.
    SystemOptimizer();
    explicit SystemOptimizer(StandardFolders folders);
    SystemOptimizer(StandardFolders folders, BoostSteps steps);

    // Trims memory, deletes the GPU shader caches and flushes the DNS cache, each step whatever
    // the previous one achieved. Never throws.
    BoostResult run_game_boost() const;

    const StandardFolders& folders() const { return folders_; }

private:
    StandardFolders folders_;
    BoostSteps steps_;
};

}  // namespace sorvanta
