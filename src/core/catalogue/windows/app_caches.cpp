/*
 * Lists the caches and logs of desktop chat, music and meeting programs on Windows and scans them
 * into targets. Rows are built from the local and the roaming application data folders and go to
 * scan_catalogue in one call. They name single subfolders because these programs keep settings and
 * user data close by.
 */
#include "core/catalogue/windows/app_caches.h"

#include "core/catalogue/windows/catalogue_tables.h"
#include "core/text/engine_text.h"

namespace sorvanta {

// Both parameters have the same type, so swapped arguments would compile and the rows would look
// for Spotify under the roaming folder and Discord under the local one.
Catalogue app_caches_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    // Ends in a slash because the rows append to it as text: adding "Logs" gives
    // ".../MSTeams/Logs". The "*" in the EBWebView rows stands for the web view's profile folder.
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

// Takes the two folders in the same order as the table. Targets are filed under APP_LEFTOVERS,
// although the rows are caches and logs of programs that may still be installed.
TargetList scan_app_caches(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                           const ProtectedLocations& protected_locations) {
    return scan_catalogue(app_caches_catalogue(local_app_data, app_data), CategoryType::APP_LEFTOVERS,
                          TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
