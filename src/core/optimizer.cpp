#include "core/optimizer.h"

#include <exception>

#include "core/cleaner.h"
#include "core/detector_rows.h"
#include "core/link_free_targets.h"
#include "core/platform/dns.h"
#include "core/records/format.h"

namespace sorvanta {

std::string BoostResult::total_freed_text() const { return format_size(total_freed_bytes()); }

BoostSteps system_boost_steps(std::shared_ptr<const Machine> machine) {
    return {[] { return trim_system_ram(); },
            [machine] {
                const DetectorRow row =
                    family_row_for(machine->catalogue, family_of_boost_step(BoostStep::SHADER_CACHES));
                TargetList found = row.detect(*machine);
                // The boost shows no notices: a cache reached through a link is simply not cleaned.
                std::vector<std::string> unreachable;
                return link_free_targets(std::move(found), *machine, unreachable);
            },
            [machine](const TargetList& targets) { return SystemCleaner(machine).clean_targets(targets).freed_bytes; },
            flush_dns_cache};
}

SystemOptimizer::SystemOptimizer(BoostSteps steps) : steps_(std::move(steps)) {}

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
        caches = steps_.find_shader_caches();
    } catch (...) {
        // A detector that fails finds nothing; the boost goes on with the DNS flush.
    }
    if (!caches.empty()) {
        result.gpu_freed_bytes = steps_.clean(caches);
        for (const TargetPtr& cache : caches) {
            if (cache) {
                result.cleared_caches.push_back(cache->path);
            }
        }
    }
    try {
        const DnsFlush flush = steps_.flush_dns();
        result.dns_flushed = flush.flushed;
        result.dns_problem = flush.problem;
    } catch (const std::exception& error) {
        result.dns_problem = error.what();
    } catch (...) {
        result.dns_problem = "the flush failed";
    }
    return result;
}

}  // namespace sorvanta
