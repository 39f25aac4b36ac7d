#include "core/detectors/leftover_content.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/installed_apps.h"

namespace sorvanta {

namespace {

// Names that programs and their frameworks (Chromium, Electron, CEF, game engines, Windows Error
// Reporting) give folders whose content is made again or is of no use once the program is gone.
constexpr std::array<std::string_view, 20> JUNK_FOLDER_NAMES{
    "cache",     "caches",           "code cache",      "gpucache",    "dawncache",
    "dawngraphitecache", "dawnwebgpucache", "shadercache", "grshadercache", "htmlcache",
    "cacheddata", "logs",            "log",             "tmp",         "temp",
    "crashpad",  "crashdumps",       "crashes",         "crash reports", "d3dscache",
};

constexpr std::array<std::string_view, 5> JUNK_EXTENSIONS{".log", ".tmp", ".temp", ".dmp", ".etl"};

struct PendingFolder {
    std::filesystem::path path;
    bool inside_junk_folder = false;
};

}  // namespace

bool is_junk_folder_name(const std::filesystem::path& name) {
    const std::string lowered = lower_case_name(name);
    return std::find(JUNK_FOLDER_NAMES.begin(), JUNK_FOLDER_NAMES.end(), lowered) != JUNK_FOLDER_NAMES.end();
}

bool has_junk_extension(const std::filesystem::path& name) {
    const std::string lowered = lower_case_name(name);
    const auto dot = lowered.rfind('.');
    // ".log" alone is a name with no extension, as Windows sees it.
    if (dot == std::string::npos || lowered.find_first_not_of('.') >= dot) {
        return false;
    }
    const std::string_view extension = std::string_view(lowered).substr(dot);
    return std::find(JUNK_EXTENSIONS.begin(), JUNK_EXTENSIONS.end(), extension) != JUNK_EXTENSIONS.end();
}

std::optional<DisposableTree> disposable_tree(const std::filesystem::path& folder, std::int64_t changed_after) {
    DisposableTree tree;
    std::vector<PendingFolder> pending{{folder, false}};
    while (!pending.empty()) {
        const PendingFolder current = std::move(pending.back());
        pending.pop_back();
        bool kept = false;
        const bool complete = list_directory(current.path, [&](const ListedEntry& entry) {
            if (kept) {
                return;
            }
            if (entry.kind == EntryKind::DIRECTORY) {
                pending.push_back({current.path / entry.name,
                                   current.inside_junk_folder || is_junk_folder_name(entry.name)});
                return;
            }
            const bool junk = current.inside_junk_folder ||
                              (entry.kind == EntryKind::FILE && has_junk_extension(entry.name));
            if (!junk || entry.modified_seconds > changed_after) {
                kept = true;
                return;
            }
            tree.stats.total_bytes += entry.size_bytes;
            tree.stats.file_count += entry.kind == EntryKind::FILE ? 1 : 0;
            tree.newest_change_seconds = std::max(tree.newest_change_seconds, entry.modified_seconds);
        });
        if (kept || !complete) {
            return std::nullopt;
        }
    }
    return tree;
}

}  // namespace sorvanta
