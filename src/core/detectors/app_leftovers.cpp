#include "core/detectors/app_leftovers.h"

#include "core/catalogue/windows/catalogue_tables.h"
#include "core/detectors/orphan_search.h"
#include "core/platform/dir_stats.h"
#include "core/platform/installed_apps.h"
#include "core/safety/protected_paths.h"
#include "core/machine/standard_folders.h"

namespace sorvanta {

Catalogue app_caches_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    const std::string new_teams = "Packages/MSTeams_8wekyb3d8bbwe/LocalCache/Microsoft/MSTeams/";
    return {
        {"app_spotify", "Spotify Offline Cache & Data", catalogue_paths({{local, "Spotify/Storage"}, {local, "Spotify/Data"}}),
         SafetyLevel::RECOMMENDED, "Cached songs and audio streams from Spotify."},
        {"app_discord", "Discord Media & GPU Cache",
         catalogue_paths({{roaming, "discord/Cache"}, {roaming, "discord/Code Cache"}, {roaming, "discord/GPUCache"}}),
         SafetyLevel::SAFE, "Discord app media cache and Electron runtime cache."},
        {"app_slack", "Slack App Cache",
         catalogue_paths({{roaming, "Slack/Cache"}, {roaming, "Slack/Service Worker/CacheStorage"}}), SafetyLevel::SAFE,
         "Slack webview assets and image cache."},
        // The new Teams keeps its messages, settings and uploaded backgrounds in LocalCache as
        // well: only its logs and the caches of its web views.
        {"app_teams", "Microsoft Teams Cache",
         catalogue_paths({{roaming, "Microsoft/Teams/Cache"},
                          {roaming, "Microsoft/Teams/tmp"},
                          {local, new_teams + "Logs"},
                          {local, new_teams + "EBWebView/*/Cache"},
                          {local, new_teams + "EBWebView/*/Code Cache"},
                          {local, new_teams + "EBWebView/*/GPUCache"}}),
         SafetyLevel::SAFE, "Microsoft Teams call logs, avatar cache, and temporary data."},
        // Zoom's data folder holds its databases (account, meeting history, chats): only the logs.
        {"app_zoom", "Zoom Meeting Logs & Temp", catalogue_paths({{roaming, "Zoom/logs"}}), SafetyLevel::SAFE,
         "Zoom video conferencing log files."},
    };
}

namespace {

// Everything installed that may own a folder: the uninstall entries and the user's Store packages.
ProgramClaims installed_claims(const std::filesystem::path& local_app_data) {
    ProgramClaims claims;
    for (const InstalledProgram& program : get_installed_programs()) {
        claims.add_program(program);
    }
    for (const auto& local : {system_profile_folders().local.value_or(std::filesystem::path{}), local_app_data}) {
        list_directory(join_under(local, "Packages"), [&](const ListedEntry& entry) {
            if (entry.kind == EntryKind::DIRECTORY) {
                claims.add_store_package(lower_case_name(entry.name));
            }
        });
    }
    return claims;
}

}  // namespace

TargetList scan_app_leftovers(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    TargetList found = scan_catalogue(app_caches_catalogue(local_app_data, app_data), CategoryType::APP_LEFTOVERS,
                                      TargetNaming::ENTRY_NAME_AND_FOLDER);
    ProgramClaims claims;
    try {
        claims = installed_claims(local_app_data);
    } catch (...) {
        // Without the installed programs every folder would look abandoned.
        return found;
    }
    for (TargetPtr& orphan : find_orphaned_app_data(local_app_data, app_data, claims)) {
        found.push_back(std::move(orphan));
    }
    return found;
}

}  // namespace sorvanta
