/*
 * Measures one path: a regular file gives its own size and a folder goes to the tree walk. It also
 * holds the process-wide state the walks use, a budget of helper threads and the test hook.
 */
#include "core/platform/dir_stats.h"

#include <atomic>

#include "core/platform/dir_stats_walk.h"
#include "core/platform/thread_budget.h"

namespace sorvanta {

namespace {

std::atomic<ListingReadHook> listing_read_hook{nullptr};

ThreadBudget& helper_threads() {
    static ThreadBudget budget(dir_walk::walkers_allowed() - 1);
    return budget;
}

}  // namespace

DirStats get_dir_stats(const std::filesystem::path& path, int max_depth) {
    try {
        const auto self = examine_path(path);
        if (!self) {
            return {};
        }
        // Tested before the depth, so a file counts even when max_depth is 0.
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
    // Loaded once into a local, so the pointer tested is the one called even if the hook is
    // cleared in between.
    if (const ListingReadHook hook = listing_read_hook.load(std::memory_order_relaxed)) {
        hook();
    }
}

}  // namespace dir_walk

}  // namespace sorvanta
