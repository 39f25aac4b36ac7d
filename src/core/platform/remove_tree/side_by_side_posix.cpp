#include <dirent.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include "core/platform/descriptor_room_posix.h"
#include "core/platform/remove_tree/parts_posix.h"
#include "core/platform/thread_budget.h"

namespace sorvanta::tree_removal {

namespace {

// Removing a tree from a cold disk waits on one read after another: many walkers side by side
// keep the disk busy. Warm, walkers beyond the cores only contend for the filesystem's locks
// (measured 10% slower on two cores), so those join only while walkers wait for the disk.
constexpr int IO_WALKERS = 32;
// What a walker may hold open: its own branch, and the two folders of each level it shares.
constexpr rlim_t DESCRIPTORS_PER_WALKER = FolderBranch::OPEN_FOLDER_BUDGET + 2 * SHARED_LEVELS;

int cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return ::sched_getaffinity(0, sizeof(set), &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
}

// The helpers every removal of the process shares: one less than the cores, and those beyond the
// cores, up to the walkers allowed.
struct RemovalHelpers {
    int walkers = walkers_within_descriptor_limit(DESCRIPTORS_PER_WALKER, IO_WALKERS);
    int on_cores = std::min(walkers, cores());
    ThreadBudget for_cores{on_cores - 1};
    ThreadBudget for_disk{walkers - on_cores};
};

RemovalHelpers& removal_helpers() {
    static RemovalHelpers helpers;
    return helpers;
}

// Blocks this thread has had read from a disk: a removal that reads none is working from memory.
long blocks_read() {
    struct rusage usage {};
    return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_inblock : 0;
}

}  // namespace

// The folders right under the target are shared between this thread and helpers drawn from one
// budget. Each is removed as a target of its own, with the same link, mount and identity checks,
// sharing its own subfolders in turn; the retry hook is never called by two at once.
std::int64_t remove_subfolders_side_by_side(Frame& top, const std::filesystem::path& top_path,
                                            const ProtectedLocations& protected_locations, const RetryHook& hook,
                                            int shared_levels) {
    std::vector<std::string> folders;
    std::vector<Entry> rest;
    for (Entry& entry : top.entries) {
        if (entry.type == DT_DIR) {
            folders.push_back(std::move(entry.name));
        } else {
            rest.push_back(std::move(entry));
        }
    }
    top.entries = std::move(rest);
    // Under a low descriptor limit two walkers would take each other's descriptors away. The
    // limit is read by the removal's first share: the shares below happen only when it allowed.
    const auto few_descriptors = [] {
        struct rlimit limit {};
        return ::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 4 * FolderBranch::OPEN_FOLDER_BUDGET;
    };
    if (folders.empty() || (shared_levels == SHARED_LEVELS && few_descriptors())) {
        for (std::string& name : folders) {
            top.entries.push_back({std::move(name), DT_DIR});
        }
        return 0;
    }
    std::mutex hook_mutex;
    const RetryHook serialized = hook ? RetryHook([&](const FailedStep& step) {
        const std::lock_guard lock(hook_mutex);
        hook(step);
    })
                                      : RetryHook{};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> kept{false};
    std::atomic<std::int64_t> removed{0};
    const int top_fd = top.fd.get();
    const FileIdentity top_identity = top.identity;
    const RemoverOptions share{
        .shared_levels = shared_levels - 1, .keep_top = false, .holder_in_target = true};
    const auto remove_one = [&](std::size_t i) {
        const std::filesystem::path sub_path = top_path / folders[i];
        const RemovalResult result =
            PosixTreeRemover(sub_path, protected_locations, serialized, share).run(top_fd, folders[i], top_identity);
        removed += result.removed_bytes;
        if (result.outcome == RemovalOutcome::top_is_link) {
            // A link put in the folder's place since the listing goes as a link.
            if (::unlinkat(top_fd, folders[i].c_str(), 0) != 0 && errno != ENOENT) {
                kept = true;
            }
        } else if (result.outcome != RemovalOutcome::removed) {
            kept = true;
        }
    };
    // Whatever goes wrong on a helper stays there: its folder counts as kept and the others go on.
    const auto helper_work = [&](ThreadBudget* budget) {
        for (std::size_t i = next++; i < folders.size(); i = next++) {
            try {
                remove_one(i);
            } catch (...) {
                kept = true;
            }
        }
        budget->give_back();
    };
    {
        std::vector<std::jthread> helpers;
        RemovalHelpers& budgets = removal_helpers();
        bool waited_for_disk = false;
        // A helper is recruited, while a budget has one, each time this thread takes a folder and
        // others still wait: helpers freed elsewhere join a removal already under way.
        for (std::size_t i = next++; i < folders.size(); i = next++) {
            ThreadBudget* budget = nullptr;
            if (i + 1 < folders.size()) {
                if (budgets.for_cores.borrow()) {
                    budget = &budgets.for_cores;
                } else if (waited_for_disk && budgets.for_disk.borrow()) {
                    budget = &budgets.for_disk;
                }
            }
            if (budget != nullptr) {
                try {
                    helpers.emplace_back(helper_work, budget);
                } catch (...) {
                    // No thread to be had (a process limit): this thread goes on alone.
                    budget->give_back();
                }
            }
            const long blocks_before = blocks_read();
            remove_one(i);
            waited_for_disk = blocks_read() != blocks_before;
        }
    }
    if (kept) {
        top.kept = true;
    }
    return removed;
}

}  // namespace sorvanta::tree_removal
