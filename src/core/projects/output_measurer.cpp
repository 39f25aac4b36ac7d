#include "core/projects/output_measurer.h"

#include <utility>

#include "core/platform/dir_stats_many.h"
#include "core/projects/project_artifacts.h"

namespace sorvanta {

OutputMeasurer::OutputMeasurer() : worker_([this] { work(); }) {}

OutputMeasurer::~OutputMeasurer() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
}

void OutputMeasurer::add(const std::filesystem::path& folder) {
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(folder);
    }
    changed_.notify_all();
}

std::vector<DirStats> OutputMeasurer::results(const std::vector<std::filesystem::path>& folders) {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    std::vector<DirStats> stats;
    for (const std::filesystem::path& folder : folders) {
        const auto found = measured_.find(folder.native());
        stats.push_back(found != measured_.end() ? found->second : DirStats{});
    }
    return stats;
}

void OutputMeasurer::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !pending_.empty() || done_; });
        if (pending_.empty()) {
            return;
        }
        std::vector<std::filesystem::path> batch = std::move(pending_);
        pending_.clear();
        lock.unlock();
        std::vector<DirStats> stats;
        try {
            stats = get_dir_stats_of(batch, is_personal_name);
        } catch (...) {
            // Out of memory: the batch measures zero and is not offered.
            stats.assign(batch.size(), DirStats{});
        }
        lock.lock();
        for (std::size_t i = 0; i < batch.size() && i < stats.size(); ++i) {
            measured_[batch[i].native()] = stats[i];
        }
    }
}

}  // namespace sorvanta
