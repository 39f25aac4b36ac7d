#include "core/detectors/app_leftovers.h"

#include "core/text/engine_text.h"

#include <algorithm>
#include <vector>

#include "core/catalogue/windows/catalogue_tables.h"
#include "core/catalogue/chromium_caches.h"
#include "core/detectors/orphan_search.h"
#include "core/platform/dir_stats.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

Catalogue app_caches_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    const std::string new_teams = "Packages/MSTeams_8wekyb3d8bbwe/LocalCache/Microsoft/MSTeams/";
    return {
        {"app_spotify", SORVANTA_TEXT("Engine", "Spotify Offline Cache & Data"), catalogue_paths({{local, "Spotify/Storage"}, {local, "Spotify/Data"}}),
         SafetyLevel::RECOMMENDED, SORVANTA_TEXT("Engine", "Cached songs and audio streams from Spotify.")},
        {"app_discord", SORVANTA_TEXT("Engine", "Discord Media & GPU Cache"),
         catalogue_paths({{roaming, "discord/Cache"}, {roaming, "discord/Code Cache"}, {roaming, "discord/GPUCache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Discord app media cache and Electron runtime cache.")},
        {"app_slack", SORVANTA_TEXT("Engine", "Slack App Cache"),
         catalogue_paths({{roaming, "Slack/Cache"}, {roaming, "Slack/Service Worker/CacheStorage"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Slack webview assets and image cache.")},
        // The new Teams keeps its messages, settings and uploaded backgrounds in LocalCache as
        // well: only its logs and the caches of its web views.
        {"app_teams", SORVANTA_TEXT("Engine", "Microsoft Teams Cache"),
         catalogue_paths({{roaming, "Microsoft/Teams/Cache"},
                          {roaming, "Microsoft/Teams/tmp"},
                          {local, new_teams + "Logs"},
                          {local, new_teams + "EBWebView/*/Cache"},
                          {local, new_teams + "EBWebView/*/Code Cache"},
                          {local, new_teams + "EBWebView/*/GPUCache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Microsoft Teams call logs, avatar cache, and temporary data.")},
        // Zoom's data folder holds its databases (account, meeting history, chats): only the logs.
        {"app_zoom", SORVANTA_TEXT("Engine", "Zoom Meeting Logs & Temp"), catalogue_paths({{roaming, "Zoom/logs"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Zoom video conferencing log files.")},
    };
}

namespace {

std::vector<CacheSearchRoot> chromium_cache_roots(const std::filesystem::path& local_app_data,
                                                 const std::filesystem::path& app_data,
                                                 const ProtectedLocations& protected_locations) {
    std::vector<CacheSearchRoot> roots;
    std::vector<FileIdentity> searched;
    const auto searchable = [&](const std::filesystem::path& folder) {
        const auto identity = folder.empty() ? std::nullopt : identity_of(folder);
        if (!identity || !protected_locations.is_app_data_folder(folder) ||
            std::find(searched.begin(), searched.end(), *identity) != searched.end()) {
            return false;
        }
        searched.push_back(*identity);
        return true;
    };
    if (searchable(local_app_data)) {
        // Store packages keep their apps' data a few folders further down, named by the package.
        roots.push_back({local_app_data, {}, {"packages", "temp"}});
        list_directory(local_app_data / "Packages", [&](const ListedEntry& entry) {
            if (entry.kind != EntryKind::DIRECTORY) {
                return;
            }
            const std::filesystem::path package = local_app_data / "Packages" / entry.name;
            for (const char* part : {"LocalCache", "AC"}) {
                roots.push_back({package / part, store_package_display_name(package), {}});
            }
        });
    }
    if (searchable(app_data)) {
        roots.push_back({app_data, {}, {}});
    }
    return roots;
}

// Every place a catalogue row of the Windows catalogue may offer below the application-data
// folders: those rows name and rate their own caches. The rows' LocalLow places are left out, as
// no application-data folder searched lies there.
std::vector<std::filesystem::path> catalogue_places(const std::filesystem::path& local_app_data,
                                                    const std::filesystem::path& app_data) {
    return places_of({app_caches_catalogue(local_app_data, app_data), browser_cache_catalogue(local_app_data, app_data),
                      gpu_cache_catalogue(local_app_data, app_data, {}), dev_caches_catalogue({}, local_app_data, app_data),
                      system_junk_catalogue({}, local_app_data, {}, {})});
}

}  // namespace

TargetList scan_app_leftovers(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const std::optional<ProgramClaims>& claims, const ProtectedLocations& protected_locations) {
    TargetList found = scan_catalogue(app_caches_catalogue(local_app_data, app_data), CategoryType::APP_LEFTOVERS,
                                      TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
    const std::vector<std::filesystem::path> offered = catalogue_places(local_app_data, app_data);
    for (TargetPtr& cache : find_chromium_caches(chromium_cache_roots(local_app_data, app_data, protected_locations),
                                                 offered, protected_locations)) {
        found.push_back(std::move(cache));
    }
    if (!claims) {
        return found;
    }
    for (TargetPtr& orphan : find_orphaned_app_data(local_app_data, app_data, *claims, protected_locations, offered)) {
        found.push_back(std::move(orphan));
    }
    return found;
}

}  // namespace sorvanta
