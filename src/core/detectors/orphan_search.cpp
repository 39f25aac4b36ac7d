#include "core/detectors/orphan_search.h"

#include "core/text/engine_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/detectors/leftover_content.h"
#include "core/safety/entries_in_use.h"
#include "core/platform/dir_stats.h"
#include "core/text/path_text.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

namespace {

// Vendors and tools whose folders hold shared data rather than one program's leftovers.
constexpr std::array<std::string_view, 16> ALLOW_LIST{
    "amd",   "git",   "npm",    "pip",    "node",    "temp",    "yarn",     "adobe",
    "intel", "google", "nvidia", "python", "realtek", "windows", "packages", "microsoft",
};

// Folders Windows itself keeps in Local and Roaming (the profile's documented layout, the shell's
// and the Store's folders); no uninstall entry ever names them.
constexpr std::array<std::string_view, 30> WINDOWS_OWN_FOLDERS{
    "application data",   "apps",        "assembly",         "comms",
    "connecteddevicesplatform", "crashdumps", "d3dscache",   "deployment",
    "diagnostics",        "elevateddiagnostics", "grouppolicy", "history",
    "identities",         "isolatedstorage", "low",          "media center programs",
    "microsoft_corporation", "packagestaging", "peerdistrepub", "placeholdertilelogofolder",
    "programs",           "publishers",  "temporary internet files", "virtualstore",
    "fontcache",          "gamedvr",     "cookies",          "recent",
    "onedrive",           "desktop",
};

bool contains_allow_listed_word(const std::string& lowered) {
    return std::any_of(ALLOW_LIST.begin(), ALLOW_LIST.end(),
                       [&](std::string_view word) { return lowered.find(word) != std::string::npos; });
}

bool is_windows_own_folder(const std::string& lowered) {
    return std::find(WINDOWS_OWN_FOLDERS.begin(), WINDOWS_OWN_FOLDERS.end(), lowered) != WINDOWS_OWN_FOLDERS.end();
}

TargetPtr orphan_target(const std::filesystem::path& folder, const DisposableTree& tree, std::int64_t now_seconds) {
    const std::string name = last_component_utf8(folder);
    const std::int64_t quiet_days = std::max<std::int64_t>(0, now_seconds - tree.newest_change_seconds) / (24 * 3600);
    TextPattern name_from;
    TextPattern description_from;
    TargetPtr target = make_target(
        "app_orphan_" + path_hash(folder), filled_in(SORVANTA_TEXT("Engine", "Orphaned AppData: %1"), {name}, name_from),
        folder, tree.stats.total_bytes, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION,
        filled_in(SORVANTA_TEXT("Engine", "Orphaned AppData directory from uninstalled application '%1'. No matching "
                                          "installed app found in Windows Registry. It holds only caches, logs and "
                                          "temporary files, none changed for %2 days, and no installed program "
                                          "names it."),
                  {name, std::to_string(quiet_days)}, description_from));
    target->name_from = std::move(name_from);
    target->description_from = std::move(description_from);
    target->is_directory = true;
    target->item_count = tree.stats.file_count;
    target->inferred = true;
    return target;
}

class OrphanSearch {
public:
    OrphanSearch(const ProgramClaims& claims, const ProtectedLocations& locations, const OfferedPlaces& offered,
                 TargetList& found)
        : claims_(claims),
          offered_(offered),
          found_(found),
          locations_(locations),
          now_(seconds_since_epoch(std::chrono::system_clock::now())),
          changed_after_(now_ - std::chrono::duration_cast<std::chrono::seconds>(ORPHAN_QUIET_PERIOD).count()) {}

    void search(const std::filesystem::path& base) {
        if (base.empty() || !examine_path(base) || !locations_.is_app_data_folder(base)) {
            return;
        }
        // LOCALAPPDATA and APPDATA naming one folder: it is searched once.
        const auto identity = identity_of(base);
        if (!identity || std::find(searched_.begin(), searched_.end(), *identity) != searched_.end()) {
            return;
        }
        searched_.push_back(*identity);
        list_directory(base, [&](const ListedEntry& entry) {
            if (entry.kind == EntryKind::DIRECTORY) {
                consider(base / entry.name);
            }
        });
    }

private:
    void consider(const std::filesystem::path& folder) {
        const std::string lowered = lower_case_name(folder.filename());
        if (is_windows_own_folder(lowered) || contains_allow_listed_word(lowered) || claims_.claims(lowered) ||
            offered_.offers(folder)) {
            return;
        }
        // A known folder (Local\Programs) or a folder above one.
        if (locations_.guards(folder) || get_dir_stats(folder, ORPHAN_DEPTH).total_bytes <= ORPHAN_THRESHOLD_BYTES) {
            return;
        }
        if (const auto tree = disposable_tree(folder, changed_after_)) {
            found_.push_back(orphan_target(folder, *tree, now_));
        }
    }

    const ProgramClaims& claims_;
    const OfferedPlaces& offered_;
    TargetList& found_;
    const ProtectedLocations& locations_;
    const std::int64_t now_;
    const std::int64_t changed_after_;
    std::vector<FileIdentity> searched_;
};

}  // namespace

TargetList find_orphaned_app_data(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                                  const ProgramClaims& claims, const ProtectedLocations& protected_locations,
                                  const std::vector<std::filesystem::path>& offered_elsewhere) {
    TargetList found;
    try {
        const OfferedPlaces offered(offered_elsewhere);
        OrphanSearch search(claims, protected_locations, offered, found);
        search.search(local_app_data);
        search.search(app_data);
    } catch (...) {
        // Whatever was found before the failure is still worth reporting.
    }
    return found;
}

}  // namespace sorvanta
