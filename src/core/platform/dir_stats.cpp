#include "core/platform/dir_stats.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/platform/dir_stats_walk.h"
#include "core/platform/thread_budget.h"

namespace sorvanta {

namespace {

std::atomic<ListingReadHook> listing_read_hook{nullptr};

// A walker waiting for the disk costs no CPU, and a cold disk answers many requests at once: the
// walks share a budget sized to keep the disk's queue full, not the cores busy. Warm, the extra
// walkers only take turns on the cores (measured no slower on two cores than two walkers).
// Each holds at most one descriptor per level below its folder, so the whole budget stays far
// under the usual limit of 1,024.
constexpr unsigned IO_WALKERS = 32;

ThreadBudget& helper_threads() {
    static ThreadBudget budget(static_cast<int>(std::max(IO_WALKERS, std::thread::hardware_concurrency())) - 1);
    return budget;
}

}  // namespace

DirStats get_dir_stats(const std::filesystem::path& path, int max_depth) {
    try {
        const auto self = examine_path(path);
        if (!self) {
            return {};
        }
        if (self->kind == EntryKind::FILE) {
            return {self->size_bytes, 1};
        }
        if (self->kind != EntryKind::DIRECTORY || max_depth < 1) {
            return {};
        }
        return dir_walk::measure_tree(path, max_depth);
    } catch (...) {
        // Only memory exhaustion gets here; a measurement reports nothing rather than fail a scan.
        return {};
    }
}

void set_listing_read_hook(ListingReadHook hook) { listing_read_hook.store(hook); }

namespace dir_walk {

bool borrow_helper_thread() { return helper_threads().borrow(); }

void return_helper_thread() { helper_threads().give_back(); }

void run_listing_read_hook() {
    if (const ListingReadHook hook = listing_read_hook.load(std::memory_order_relaxed)) {
        hook();
    }
}

}  // namespace dir_walk

}  // namespace sorvanta
