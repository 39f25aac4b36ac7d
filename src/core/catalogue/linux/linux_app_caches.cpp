#include "core/catalogue/linux/linux_catalogue.h"

#include "core/text/engine_text.h"

#include <vector>

#include "core/catalogue/chromium_caches.h"
#include "core/catalogue/families.h"

namespace sorvanta {

namespace {

std::vector<std::filesystem::path> thunderbird_caches(const LinuxFolders& folders) {
    const MozillaApp thunderbird{"thunderbird", ".thunderbird", "", "org.mozilla.Thunderbird", "thunderbird"};
    std::vector<std::filesystem::path> paths = mozilla_caches(folders, thunderbird, "cache2");
    for (auto& path : mozilla_caches(folders, thunderbird, "startupCache")) {
        paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace

Catalogue linux_app_caches_catalogue(const LinuxFolders& folders) {
    const auto& cache = folders.cache;
    const auto& config = folders.config;
    return {
        {"app_spotify", SORVANTA_TEXT("Engine", "Spotify Offline Cache & Data"), catalogue_paths({{cache, "spotify/Storage"}}),
         SafetyLevel::RECOMMENDED, SORVANTA_TEXT("Engine", "Cached songs and audio streams from Spotify.")},
        {"app_discord", SORVANTA_TEXT("Engine", "Discord Media & GPU Cache"),
         catalogue_paths({{config, "discord/Cache"}, {config, "discord/Code Cache"}, {config, "discord/GPUCache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Discord app media cache and Electron runtime cache.")},
        {"app_slack", SORVANTA_TEXT("Engine", "Slack App Cache"),
         catalogue_paths({{config, "Slack/Cache"},
                          {config, "Slack/Code Cache"},
                          {config, "Slack/GPUCache"},
                          {config, "Slack/Service Worker/CacheStorage"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Slack webview assets and image cache.")},
        {"app_thunderbird", SORVANTA_TEXT("Engine", "Thunderbird Cache"), thunderbird_caches(folders), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start "
         "faster. Mail stays in the profile.")},
        // The whole folder is what the desktop's own "Clear Cache" of an app empties: the app's
        // XDG cache folder, bound into its sandbox, which therefore stays.
        labelled_with_parent_folder({"app_flatpak_cache", SORVANTA_TEXT("Engine", "Flatpak App Caches"),
                                     catalogue_paths({{folders.home, ".var/app/*/cache"}}), SafetyLevel::RECOMMENDED,
                                     SORVANTA_TEXT("Engine", "The cache folder of each Flatpak app. Apps make their caches again; one that "
                                     "keeps media for offline use downloads it again."),
                                     KEEP_FOLDER}),
        // A snap's home is its revision's folder, with a common one shared by its revisions; the
        // current link between them is never followed.
        {"app_snap_cache", SORVANTA_TEXT("Engine", "Snap App Caches"), catalogue_paths({{folders.home, "snap/*/*/.cache"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "The cache folder of each snap. Apps make their caches again; one that keeps media for offline use "
         "downloads it again."),
         KEEP_FOLDER, FolderLabel::APP_AND_FOLDERS},
    };
}

// No orphan search on Linux: there is no list of installed programs to compare folder names with.
// The Chromium caches of apps are found by their structure in the configuration and cache folders,
// except where a row of the Linux catalogue offers them.
TargetList scan_linux_app_leftovers(const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    TargetList found = scan_catalogue(guarded(linux_app_caches_catalogue(folders), folders, protected_locations),
                                      CategoryType::APP_LEFTOVERS, TargetNaming::ENTRY_NAME_AND_FOLDER,
                                      protected_locations);
    const std::vector<std::filesystem::path> offered = linux_offered_places(folders);
    std::vector<CacheSearchRoot> roots;
    for (const std::filesystem::path& base : {folders.config, folders.cache}) {
        // A folder the XDG rules refused is empty here; one that is the home itself is never searched.
        if (!base.empty() && base != folders.home && !protected_locations.guards(base)) {
            roots.push_back({base, {}, {}});
        }
    }
    for (TargetPtr& cache : find_chromium_caches(roots, offered, protected_locations)) {
        found.push_back(std::move(cache));
    }
    return found;
}

}  // namespace sorvanta
