#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cleaner.h"
#include "core/platform/recycle_bin.h"
#include "core/platform/remove_tree/remove_tree.h"

namespace sorvanta::test {

// A target of the system-junk kind at the path, as the cleaner's tests make them.
inline TargetPtr target_at(const std::filesystem::path& path, std::int64_t size, std::string name = "target",
                           SafetyLevel safety = SafetyLevel::SAFE) {
    return make_target("id", std::move(name), path, size, CategoryType::SYSTEM_JUNK, safety, "d");
}

// Watches what the cleaner asks of the disk; removal and recycling are refused or passed on. The
// bin answers by name (recycled unless told otherwise) and keeps what it takes in bin.
struct RecordingDisk {
    std::vector<std::filesystem::path> removed;
    std::vector<std::filesystem::path> recycled;
    std::map<std::filesystem::path, RecycleResult> answers;
    std::filesystem::path bin;
    bool really_remove = true;

    DiskOperations operations() {
        DiskOperations disk;
        disk.remove = [this](const std::filesystem::path& path, const ProtectedLocations& locations, const RetryHook& hook,
                             TopFolder top, const SpareEntry& spare, const KeepEntry& keep,
                             const WalkedFolder* holder) {
            removed.push_back(path);
            return really_remove ? remove_tree(path, locations, hook, top, spare, keep, holder)
                                 : RemovalResult{RemovalOutcome::removed, {}};
        };
        disk.recycle = [this](const std::filesystem::path& path, const WalkedFolder*) {
            recycled.push_back(path);
            const auto answer = answers.find(path.filename());
            if (answer != answers.end()) {
                return answer->second;
            }
            const std::filesystem::path holder = bin.empty() ? path.parent_path() : bin;
            std::filesystem::create_directories(holder);
            std::filesystem::rename(path, holder / ("recycled-" + std::to_string(recycled.size())));
            return RecycleResult::recycled;
        };
        return disk;
    }
};

}  // namespace sorvanta::test
