#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "core/usage/usage_tree.h"

namespace sorvanta {

struct UsageOptions {
    // How many of each folder's files are kept by name; the rest are summed.
    std::size_t largest_files = 8;
    // Smaller files are only summed: a million small files named one by one would outweigh the
    // whole tree, and no map draws them.
    std::int64_t smallest_named_bytes = 64 * 1024;
};

struct UsageProgress {
    std::int64_t files = 0;
    std::int64_t bytes = 0;  // logical
    std::filesystem::path current_folder;
};

// One walk of a folder or drive into a UsageTree. run() blocks; progress() and cancel() may be
// called from any thread meanwhile. Never throws: out of memory ends the walk, marked incomplete.
class UsageScan {
public:
    explicit UsageScan(std::filesystem::path root, UsageOptions options = {});
    ~UsageScan();
    UsageScan(const UsageScan&) = delete;
    UsageScan& operator=(const UsageScan&) = delete;

    UsageTree run();
    void cancel();
    bool cancelled() const;
    UsageProgress progress() const;

private:
    class Builder;
    std::filesystem::path root_;
    UsageOptions options_;
    std::atomic<bool> cancelled_{false};
    mutable std::mutex builder_mutex_;
    Builder* builder_ = nullptr;  // the walk's own, set while run() is under way
    UsageProgress last_progress_;
};

}  // namespace sorvanta
