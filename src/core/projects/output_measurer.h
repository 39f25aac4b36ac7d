#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/platform/dir_stats.h"

namespace sorvanta {

// Measures the outputs the search finds while it goes on, in batches on a thread of its own, so a
// cold disk is kept busy with both; each is measured as get_dir_stats_of measures it, personal
// files left out by name.
class OutputMeasurer {
public:
    OutputMeasurer();
    ~OutputMeasurer();
    OutputMeasurer(const OutputMeasurer&) = delete;
    OutputMeasurer& operator=(const OutputMeasurer&) = delete;

    // Safe from any thread.
    void add(const std::filesystem::path& folder);
    // Waits for every folder added, then gives what each measured (zero for a folder never added).
    std::vector<DirStats> results(const std::vector<std::filesystem::path>& folders);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::filesystem::path> pending_;
    bool done_ = false;
    std::unordered_map<std::filesystem::path::string_type, DirStats> measured_;
    std::jthread worker_;  // last, so it ends before the state it uses
};

}  // namespace sorvanta
