#include <utility>

#include "core/platform/dir_stats_many.h"
#include "core/platform/dir_stats_walk.h"
#include "core/text/path_text.h"

namespace sorvanta {

// Each folder's listing gives its entries' kinds and sizes at once (FindFirstFileEx); a step
// names its folder by its whole path.
void measure_step(MeasureStep step, KeptByName kept, int max_depth, std::vector<MeasureStep>& next) {
    dir_walk::run_listing_read_hook();
    const std::filesystem::path folder(std::move(step.name));
    list_directory(folder, [&](const ListedEntry& entry) {
        const bool is_folder = entry.kind == EntryKind::DIRECTORY;
        if (entry.kind == EntryKind::OTHER || kept(path_to_utf8(entry.name), is_folder)) {
            return;
        }
        if (!is_folder) {
            step.tally->bytes += entry.size_bytes;
            step.tally->files += 1;
        } else if (step.depth < max_depth) {
            next.push_back({nullptr, (folder / entry.name).native(), step.depth + 1, step.tally});
        }
    });
}

}  // namespace sorvanta
