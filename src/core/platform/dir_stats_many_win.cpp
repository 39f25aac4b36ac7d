#include <atomic>
#include <memory>
#include <utility>

#include "core/platform/dir_stats_many.h"
#include "core/platform/dir_stats_walk.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

struct Tally {
    std::atomic<std::int64_t> bytes{0};
    std::atomic<std::int64_t> files{0};
};

struct PendingDir {
    std::filesystem::path path;
    int depth = 1;
    Tally* tally = nullptr;
};

// Each folder's listing gives its entries' kinds and sizes at once (FindFirstFileEx).
class KeepingVisitor {
public:
    KeepingVisitor(KeptByName kept, int max_depth) : kept_(kept), max_depth_(max_depth) {}

    void operator()(PendingDir dir, std::vector<PendingDir>& subfolders, DirStats& /*tally*/) const {
        dir_walk::run_listing_read_hook();
        list_directory(dir.path, [&](const ListedEntry& entry) {
            const bool folder = entry.kind == EntryKind::DIRECTORY;
            if (entry.kind == EntryKind::OTHER || kept_(path_to_utf8(entry.name), folder)) {
                return;
            }
            if (!folder) {
                dir.tally->bytes += entry.size_bytes;
                dir.tally->files += 1;
            } else if (dir.depth < max_depth_) {
                subfolders.push_back({dir.path / entry.name, dir.depth + 1, dir.tally});
            }
        });
    }

private:
    KeptByName kept_;
    int max_depth_;
};

}  // namespace

std::vector<DirStats> get_dir_stats_of(const std::vector<std::filesystem::path>& folders, KeptByName kept,
                                       int max_depth) {
    std::vector<DirStats> stats(folders.size());
    try {
        std::vector<Tally> tallies(folders.size());
        std::vector<PendingDir> starts;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const auto self = examine_path(folders[i]);
            if (self && self->kind == EntryKind::DIRECTORY && max_depth >= 1) {
                starts.push_back({folders[i], 1, &tallies[i]});
            }
        }
        if (!starts.empty()) {
            dir_walk::SharedWalk<PendingDir, KeepingVisitor>(std::move(starts), KeepingVisitor(kept, max_depth)).run();
        }
        for (std::size_t i = 0; i < folders.size(); ++i) {
            stats[i] = {tallies[i].bytes.load(), tallies[i].files.load()};
        }
    } catch (...) {
        // Only memory exhaustion gets here: nothing measured rather than a failed scan.
    }
    return stats;
}

}  // namespace sorvanta
