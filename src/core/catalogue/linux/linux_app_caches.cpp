#include "core/catalogue/linux/linux_catalogue.h"

namespace sorvanta {

Catalogue linux_app_caches_catalogue(const LinuxFolders& folders) {
    const auto& cache = folders.cache;
    const auto& config = folders.config;
    return {
        {"app_spotify", "Spotify Offline Cache & Data", catalogue_paths({{cache, "spotify/Storage"}}),
         SafetyLevel::RECOMMENDED, "Cached songs and audio streams from Spotify."},
        {"app_discord", "Discord Media & GPU Cache",
         catalogue_paths({{config, "discord/Cache"}, {config, "discord/Code Cache"}, {config, "discord/GPUCache"}}),
         SafetyLevel::SAFE, "Discord app media cache and Electron runtime cache."},
        {"app_slack", "Slack App Cache",
         catalogue_paths({{config, "Slack/Cache"},
                          {config, "Slack/Code Cache"},
                          {config, "Slack/GPUCache"},
                          {config, "Slack/Service Worker/CacheStorage"}}),
         SafetyLevel::SAFE, "Slack webview assets and image cache."},
    };
}

// No orphan search on Linux: there is no list of installed programs to compare folder names with.
TargetList scan_linux_app_leftovers(const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    return scan_catalogue(guarded(linux_app_caches_catalogue(folders), folders, protected_locations), CategoryType::APP_LEFTOVERS,
                          TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
