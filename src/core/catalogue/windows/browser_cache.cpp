#include "core/catalogue/windows/browser_cache.h"

#include "core/text/engine_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/windows/catalogue_tables.h"
#include "core/platform/standard_folders.h"

namespace sorvanta {

namespace {

namespace fs = std::filesystem;

// Chromium's own names for profile folders: "Default" for the first, "Profile 1", "Profile 2"…
// for the others, and the guest and system profiles. Naming them, rather than taking every
// folder of User Data, keeps GPUPersistentCache (which holds a GPUCache of its own) out of the
// per-profile rows, so no target ever lies inside another.
constexpr std::string_view PROFILE_FOLDERS[] = {"Default", "Profile *", "Guest Profile", "System Profile"};

// The caches a current Chromium writes in each profile: disk cache, script code cache, GPU
// program cache and the Dawn (WebGPU and Graphite) shader caches, called DawnCache before.
constexpr std::string_view PROFILE_CACHES[] = {"Cache",           "Code Cache", "GPUCache", "DawnGraphiteCache",
                                               "DawnWebGPUCache", "DawnCache"};

// The caches all profiles of one installation share, at the top of User Data.
constexpr std::string_view SHARED_CACHES[] = {"GPUPersistentCache", "ShaderCache", "GrShaderCache",
                                              "component_crx_cache"};

// Every profile's caches below a User Data folder, profile by profile, leaving out the paths a
// browser's first row already names.
std::vector<fs::path> profile_caches(const fs::path& user_data, const std::vector<fs::path>& named) {
    std::vector<fs::path> paths;
    for (const std::string_view pattern : PROFILE_FOLDERS) {
        for (const fs::path& profile : catalogue_paths(user_data, pattern)) {
            for (const std::string_view cache : PROFILE_CACHES) {
                fs::path path = profile / cache;
                if (std::find(named.begin(), named.end(), path) == named.end()) {
                    paths.push_back(std::move(path));
                }
            }
        }
    }
    return paths;
}

std::vector<fs::path> shared_caches(const fs::path& user_data) {
    std::vector<fs::path> paths;
    for (const std::string_view cache : SHARED_CACHES) {
        for (auto& path : catalogue_paths(user_data, cache)) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace

Catalogue browser_cache_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    const fs::path chrome = join_under(local, "Google/Chrome/User Data");
    const fs::path edge = join_under(local, "Microsoft/Edge/User Data");
    const fs::path brave = join_under(local, "BraveSoftware/Brave-Browser/User Data");
    const fs::path vivaldi = join_under(local, "Vivaldi/User Data");
    const auto chrome_default = catalogue_paths({{local, "Google/Chrome/User Data/Default/Cache"},
                                                 {local, "Google/Chrome/User Data/Default/Code Cache"},
                                                 {local, "Google/Chrome/User Data/Default/GPUCache"}});
    const auto edge_default = catalogue_paths({{local, "Microsoft/Edge/User Data/Default/Cache"},
                                               {local, "Microsoft/Edge/User Data/Default/Code Cache"},
                                               {local, "Microsoft/Edge/User Data/Default/GPUCache"}});
    const auto brave_default = catalogue_paths({{local, "BraveSoftware/Brave-Browser/User Data/Default/Cache"},
                                                {local, "BraveSoftware/Brave-Browser/User Data/Default/Code Cache"}});
    const auto vivaldi_default =
        catalogue_paths({{local, "Vivaldi/User Data/Default/Cache"}, {local, "Vivaldi/User Data/Default/Code Cache"}});
    return {
        {"browser_chrome", SORVANTA_TEXT("Engine", "Google Chrome Cache"), chrome_default, SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Google Chrome web cache, script bytecode cache, and GPU shader cache.")},
        {"browser_edge", SORVANTA_TEXT("Engine", "Microsoft Edge Cache"), edge_default, SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Microsoft Edge browser HTTP cache, script cache, and shader cache.")},
        {"browser_firefox", SORVANTA_TEXT("Engine", "Mozilla Firefox Cache"), catalogue_paths({{local, "Mozilla/Firefox/Profiles/*/cache2"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Mozilla Firefox offline web cache and media cache files.")},
        {"browser_brave", SORVANTA_TEXT("Engine", "Brave Browser Cache"), brave_default, SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Brave privacy browser disk cache and V8 JS code cache.")},
        {"browser_opera", SORVANTA_TEXT("Engine", "Opera Browser Cache"),
         catalogue_paths(
             {{local, "Opera Software/Opera Stable/Cache"}, {roaming, "Opera Software/Opera Stable/Cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Opera web browser cache and asset storage.")},
        {"browser_vivaldi", SORVANTA_TEXT("Engine", "Vivaldi Browser Cache"), vivaldi_default, SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Vivaldi web browser cache data.")},
        labelled_with_parent_folder(
            {"browser_chrome_profiles", SORVANTA_TEXT("Engine", "Google Chrome Cache"), profile_caches(chrome, chrome_default),
             SafetyLevel::SAFE,
             SORVANTA_TEXT("Engine", "Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them "
             "again as pages are visited.")}),
        {"browser_chrome_shared", SORVANTA_TEXT("Engine", "Google Chrome Cache"), shared_caches(chrome), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or "
         "downloaded again as Chrome needs them.")},
        labelled_with_parent_folder(
            {"browser_edge_profiles", SORVANTA_TEXT("Engine", "Microsoft Edge Cache"), profile_caches(edge, edge_default), SafetyLevel::SAFE,
             SORVANTA_TEXT("Engine", "Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again "
             "as pages are visited.")}),
        {"browser_edge_shared", SORVANTA_TEXT("Engine", "Microsoft Edge Cache"), shared_caches(edge), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or "
         "downloaded again as Edge needs them.")},
        labelled_with_parent_folder(
            {"browser_brave_profiles", SORVANTA_TEXT("Engine", "Brave Browser Cache"), profile_caches(brave, brave_default), SafetyLevel::SAFE,
             SORVANTA_TEXT("Engine", "Web, script and GPU shader caches of every Brave profile. Brave fills them again as "
             "pages are visited.")}),
        {"browser_brave_shared", SORVANTA_TEXT("Engine", "Brave Browser Cache"), shared_caches(brave), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded "
         "again as Brave needs them.")},
        labelled_with_parent_folder(
            {"browser_vivaldi_profiles", SORVANTA_TEXT("Engine", "Vivaldi Browser Cache"), profile_caches(vivaldi, vivaldi_default),
             SafetyLevel::SAFE,
             SORVANTA_TEXT("Engine", "Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as "
             "pages are visited.")}),
        {"browser_vivaldi_shared", SORVANTA_TEXT("Engine", "Vivaldi Browser Cache"), shared_caches(vivaldi), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded "
         "again as Vivaldi needs them.")},
    };
}

TargetList scan_browser_cache(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const ProtectedLocations& protected_locations) {
    return scan_catalogue(browser_cache_catalogue(local_app_data, app_data), CategoryType::BROWSER_CACHE,
                          TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
