/*
 * Builds the list of browser cache places on Linux and scans it. Each browser is described by a
 * few folder and package names, from which path patterns are put together below the cache,
 * configuration and home folders; an asterisk stands for the profile folder. Chromium-based
 * browsers and Mozilla programs lay out their profiles differently, so each kind has its own
 * builder. The scan passes the finished catalogue through the guard against protected locations
 * before anything is measured.
 */
#include <string>
#include <string_view>

#include "core/catalogue/linux/linux_catalogue.h"

#include "core/text/engine_text.h"

namespace sorvanta {

namespace {

// A Chromium-based browser: its folder name under the cache and configuration folders (the disk
// and script caches of every profile live under the first, GPU caches under the second) and, where
// it ships as a Flatpak or snap, the application's own home.
struct ChromiumBrowser {
    // Becomes the identifier of the catalogue entry, so two browsers must not share one.
    std::string_view id;
    std::string_view name;
    // May span several levels, as in "BraveSoftware/Brave-Browser"; it is put into the patterns as
    // it stands.
    std::string_view folder;
    // The application's folder name below .var/app; empty leaves the Flatpak paths out.
    std::string_view flatpak_id;
    // The folder name below snap; empty leaves the snap paths out.
    std::string_view snap_name;
    std::string_view desc;
};

// Adds to the list without looking for duplicates, so callers must pass patterns that don't
// overlap.
void append(std::vector<std::filesystem::path>& paths, const std::filesystem::path& base, const std::string& relative) {
    for (auto& path : catalogue_paths(base, relative)) {
        paths.push_back(std::move(path));
    }
}

TargetDefinition chromium_entry(const LinuxFolders& folders, const ChromiumBrowser& browser) {
    const std::string folder(browser.folder);
    std::vector<std::filesystem::path> paths;
    append(paths, folders.cache, folder + "/*/Cache");
    append(paths, folders.cache, folder + "/*/Code Cache");
    // These lie inside each profile, hence the asterisk. The configuration folder also holds the
    // profile's own data, so each cache is named exactly.
    for (const char* gpu_cache : {"GPUCache", "DawnGraphiteCache", "DawnWebGPUCache"}) {
        append(paths, folders.config, folder + "/*/" + gpu_cache);
    }
    // These lie beside the profiles, directly in the browser's folder, so the pattern has no
    // profile level.
    for (const char* shader_cache : {"ShaderCache", "GrShaderCache", "GraphiteDawnCache", "GPUPersistentCache"}) {
        append(paths, folders.config, folder + "/" + shader_cache);
    }
    if (!browser.flatpak_id.empty()) {
        // Sandboxed copies keep their cache below the home, whatever the cache folder is set to.
        // Brave gives ".var/app/com.brave.Browser/cache/BraveSoftware/Brave-Browser".
        const std::string app_cache = ".var/app/" + std::string(browser.flatpak_id) + "/cache/" + folder;
        append(paths, folders.home, app_cache + "/*/Cache");
        append(paths, folders.home, app_cache + "/*/Code Cache");
    }
    if (!browser.snap_name.empty()) {
        // Chromium gives "snap/chromium/common/.cache/chromium"; the common folder is shared by
        // the snap's revisions, so no revision number appears in the path.
        const std::string snap_cache = "snap/" + std::string(browser.snap_name) + "/common/.cache/" + folder;
        append(paths, folders.home, snap_cache + "/*/Cache");
        append(paths, folders.home, snap_cache + "/*/Code Cache");
    }
    // The views are copied into strings, so the entry doesn't depend on the browser description,
    // which is a local of the caller.
    return {std::string(browser.id), std::string(browser.name), std::move(paths), SafetyLevel::SAFE,
            std::string(browser.desc)};
}

}  // namespace

std::vector<std::filesystem::path> mozilla_caches(const LinuxFolders& folders, const MozillaApp& app,
                                                  std::string_view cache) {
    const std::string inside = "/*/" + std::string(cache);
    std::vector<std::filesystem::path> paths;
    append(paths, folders.cache, std::string(app.cache_folder) + inside);
    // A profile outside the root its program reads keeps its caches inside it: one left in the
    // older root when the program moved to the configuration folder.
    append(paths, folders.home, std::string(app.home_profiles) + inside);
    if (!app.config_profiles.empty()) {
        append(paths, folders.config, std::string(app.config_profiles) + inside);
    }
    // The Flatpak and snap names are used unchecked, unlike in chromium_entry, so a MozillaApp
    // must fill in both.
    append(paths, folders.home, ".var/app/" + std::string(app.flatpak_id) + "/cache/" + std::string(app.cache_folder) + inside);
    append(paths, folders.home, "snap/" + std::string(app.snap_name) + "/common/.cache/" + std::string(app.cache_folder) + inside);
    return paths;
}

Catalogue linux_browser_cache_catalogue(const LinuxFolders& folders) {
    Catalogue catalogue;
    const ChromiumBrowser chrome{"browser_chrome",
                                 SORVANTA_TEXT("Engine", "Google Chrome Cache"),
                                 "google-chrome",
                                 "com.google.Chrome",
                                 "",
                                 SORVANTA_TEXT("Engine", "Google Chrome web cache, script bytecode cache, and GPU shader cache.")};
    // The one Chromium-based browser here with a snap name, so it alone gets paths below snap.
    const ChromiumBrowser chromium{
        "browser_chromium",      SORVANTA_TEXT("Engine", "Chromium Cache"), "chromium",
        "org.chromium.Chromium", "chromium",       SORVANTA_TEXT("Engine", "Chromium web cache, script bytecode cache, and GPU shader cache.")};
    const ChromiumBrowser edge{"browser_edge",
                               SORVANTA_TEXT("Engine", "Microsoft Edge Cache"),
                               "microsoft-edge",
                               "com.microsoft.Edge",
                               "",
                               SORVANTA_TEXT("Engine", "Microsoft Edge browser HTTP cache, script cache, and shader cache.")};
    catalogue.push_back(chromium_entry(folders, chrome));
    catalogue.push_back(chromium_entry(folders, chromium));
    catalogue.push_back(chromium_entry(folders, edge));

    // The same "mozilla/firefox" serves below the cache and the configuration folder; only the
    // older root in the home starts with a dot.
    const MozillaApp firefox{"mozilla/firefox", ".mozilla/firefox", "mozilla/firefox", "org.mozilla.firefox", "firefox"};
    catalogue.push_back({"browser_firefox", SORVANTA_TEXT("Engine", "Mozilla Firefox Cache"), mozilla_caches(folders, firefox, "cache2"),
                         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Mozilla Firefox offline web cache and media cache files.")});
    // An entry of its own, so the startup cache can be chosen apart from the web cache. The two
    // never overlap, as their paths end in different folder names.
    catalogue.push_back({"browser_firefox_startup", SORVANTA_TEXT("Engine", "Mozilla Firefox Startup Cache"),
                         mozilla_caches(folders, firefox, "startupCache"), SafetyLevel::SAFE,
                         SORVANTA_TEXT("Engine", "Scripts and interface files Firefox compiled to start faster. Made again on its next start.")});

    const ChromiumBrowser brave{"browser_brave",
                                SORVANTA_TEXT("Engine", "Brave Browser Cache"),
                                "BraveSoftware/Brave-Browser",
                                "com.brave.Browser",
                                "",
                                SORVANTA_TEXT("Engine", "Brave privacy browser disk cache and V8 JS code cache.")};
    const ChromiumBrowser vivaldi{"browser_vivaldi",
                                  SORVANTA_TEXT("Engine", "Vivaldi Browser Cache"),
                                  "vivaldi",
                                  "com.vivaldi.Vivaldi",
                                  "",
                                  SORVANTA_TEXT("Engine", "Vivaldi web browser cache data.")};
    // Entries keep the order they are added in, which puts these two after Firefox.
    catalogue.push_back(chromium_entry(folders, brave));
    catalogue.push_back(chromium_entry(folders, vivaldi));
    return catalogue;
}

TargetList scan_linux_browser_cache(const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    // The guard runs first, so a profile path that leads through a link into a protected location
    // is gone before the scan looks at it.
    return scan_catalogue(guarded(linux_browser_cache_catalogue(folders), folders, protected_locations), CategoryType::BROWSER_CACHE,
                          TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
