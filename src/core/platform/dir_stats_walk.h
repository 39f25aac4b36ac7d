#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/platform/dir_stats.h"

// The machinery behind get_dir_stats, shared by its POSIX and Windows walkers.
namespace sorvanta::dir_walk {

// Sums a folder known to be a directory (not a link), max_depth being at least 1.
DirStats measure_tree(const std::filesystem::path& path, int max_depth);

// A walker waiting for the disk costs no CPU, and a cold disk answers many requests at once: the
// walks of the process share WALKERS_FOR_THE_DISK walkers, sized to keep a disk's queue full, not
// the cores busy (fewer where the descriptor limit is low). Warm, the extra walkers only take
// turns on the cores: measured no slower on two cores than two walkers.
inline constexpr int WALKERS_FOR_THE_DISK = 64;
int walkers_allowed();

// Helper threads come from that one process-wide budget, so measurements running side by side
// never add more threads than it holds together.
bool borrow_helper_thread();
void return_helper_thread();

void run_listing_read_hook();

// The calling thread asks for a helper only once this many folders wait: a small folder, the
// common case, is done before a thread would even have started.
inline constexpr std::size_t RECRUIT_THRESHOLD = 16;

// Walks directories from one shared stack of pending folders. The calling thread works from the
// start and recruits helpers while the stack is deep; each worker keeps its own tally and copy of
// the visitor, which is called as visitor(Item, std::vector<Item>& subfolders, DirStats& tally).
// Last in, first out keeps the stack near the depth of the tree, however
// many files it holds.
template <typename Item, typename Visitor>
class SharedWalk {
public:
    SharedWalk(Item root, Visitor visitor) : visitor_(std::move(visitor)) { pending_.push_back(std::move(root)); }

    // Several trees walked as one, so that the walkers of a small one go on to the next.
    SharedWalk(std::vector<Item> roots, Visitor visitor) : visitor_(std::move(visitor)), pending_(std::move(roots)) {}

    DirStats run() {
        {
            std::vector<std::jthread> helpers;
            work(&helpers);
        }
        std::lock_guard lock(mutex_);
        return totals_;
    }

private:
    void work(std::vector<std::jthread>* helpers) {
        Visitor visitor = visitor_;
        DirStats tally;
        std::vector<Item> subfolders;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (pending_.empty()) {
                if (busy_ == 0) {
                    break;
                }
                ++idle_;
                changed_.wait(lock, [this] { return !pending_.empty() || busy_ == 0; });
                --idle_;
                continue;
            }
            Item item = std::move(pending_.back());
            pending_.pop_back();
            ++busy_;
            lock.unlock();
            try {
                visitor(std::move(item), subfolders, tally);
            } catch (...) {
                // Out of memory: the rest of this folder goes uncounted, and the walk still ends for all.
                subfolders.clear();
            }
            lock.lock();
            --busy_;
            for (Item& subfolder : subfolders) {
                pending_.push_back(std::move(subfolder));
            }
            subfolders.clear();
            if (helpers != nullptr) {
                recruit(*helpers);
            }
            if (idle_ > 0 && (!pending_.empty() || busy_ == 0)) {
                changed_.notify_all();
            }
        }
        totals_.total_bytes += tally.total_bytes;
        totals_.file_count += tally.file_count;
    }

    // Called with the lock held, on the calling thread only, which owns the helpers.
    void recruit(std::vector<std::jthread>& helpers) {
        if (pending_.size() < RECRUIT_THRESHOLD || !borrow_helper_thread()) {
            return;
        }
        try {
            helpers.emplace_back([this] {
                work(nullptr);
                return_helper_thread();
            });
        } catch (...) {
            return_helper_thread();
        }
    }

    const Visitor visitor_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Item> pending_;
    int busy_ = 0;
    int idle_ = 0;
    DirStats totals_;
};

}  // namespace sorvanta::dir_walk
