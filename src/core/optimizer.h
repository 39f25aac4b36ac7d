#pragma once

#include <cstdint>
#include <string>

#include "core/utils/standard_folders.h"

namespace sorvanta {

struct BoostResult {
    std::int64_t ram_freed_bytes = 0;
    std::int64_t gpu_freed_bytes = 0;
    std::int64_t processes_trimmed = 0;
    bool dns_flushed = false;

    std::int64_t total_freed_bytes() const { return ram_freed_bytes + gpu_freed_bytes; }
    std::string total_freed_str() const;
};

class SystemOptimizer {
public:
    // Reads the profile and the two application-data folders from the environment, once.
    SystemOptimizer();
    explicit SystemOptimizer(StandardFolders folders);

    BoostResult run_game_boost() const;

    const StandardFolders& folders() const { return folders_; }

private:
    StandardFolders folders_;
};

}  // namespace sorvanta
