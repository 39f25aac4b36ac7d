/*
 * Measures one path: a file is answered from its own entry, a folder goes to the tree walk, and
 * anything else counts as zero. It also keeps the process-wide atomics the walk uses, the budget
 * of spare helper threads and the test hook.
 */
#include "core/platform/dir_stats.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/platform/dir_stats_walk.h"

namespace sorvanta {

namespace {

std::atomic<ListingReadHook> listing_read_hook{nullptr};

// With 8 cores the budget is 7; with 1, or when the count is unknown and reported as 0, the floor
// of 2 leaves 1.
std::atomic<int>& spare_helper_threads() {
    static std::atomic<int> spare{static_cast<int>(std::max(2U, std::thread::hardware_concurrency())) - 1};
    return spare;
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
        // The depth test keeps measure_tree's precondition; a single file above is counted
        // whatever max_depth is.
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

bool borrow_helper_thread() {
    auto& spare = spare_helper_threads();
    int available = spare.load();
    // A failed exchange reloads available, so the loop retries with the fresh count and never
    // takes the budget below 0. Each true result must be matched by one return_helper_thread.
    while (available > 0) {
        if (spare.compare_exchange_weak(available, available - 1)) {
            return true;
        }
    }
    return false;
}

void return_helper_thread() { spare_helper_threads().fetch_add(1); }

void run_listing_read_hook() {
    if (const ListingReadHook hook = listing_read_hook.load(std::memory_order_relaxed)) {
        hook();
    }
}

}  // namespace dir_walk

}  // namespace sorvanta
