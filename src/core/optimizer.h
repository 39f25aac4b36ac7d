#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/models.h"
#include "core/platform/memory_trim.h"
#include "core/machine/machine.h"
#include "core/platform/dns.h"

namespace sorvanta {

struct BoostResult {
    std::int64_t ram_freed_bytes = 0;
    std::int64_t gpu_freed_bytes = 0;
    std::int64_t processes_trimmed = 0;
    bool dns_flushed = false;
    // Why the flush failed, in words; empty when it worked.
    std::string dns_problem;
    // The shader caches the boost handed to its clean, so that a list showing them can measure
    // them again.
    std::vector<std::filesystem::path> cleared_caches;

    std::int64_t total_freed_bytes() const { return ram_freed_bytes + gpu_freed_bytes; }
    std::string total_freed_text() const;
};

// The three steps of a boost; tests replace them to watch the order and the hand-offs.
struct BoostSteps {
    std::function<TrimResult()> trim_memory;
    std::function<TargetList()> find_shader_caches;
    std::function<std::int64_t(const TargetList&)> clean;
    std::function<DnsFlush()> flush_dns;
};

// The real steps on the machine: trim_system_ram, the shader-cache rows of its catalogue, a real
// clean by a cleaner of the machine, flush_dns_cache.
BoostSteps system_boost_steps(std::shared_ptr<const Machine> machine);

class SystemOptimizer {
public:
    explicit SystemOptimizer(BoostSteps steps);

    // Trims memory, deletes the GPU shader caches and flushes the DNS cache, each step whatever
    // the previous one achieved. Never throws.
    BoostResult run_game_boost() const;

private:
    BoostSteps steps_;
};

}  // namespace sorvanta
