#include "core/detectors/browser_cache.h"

#include "core/detectors/catalogue_tables.h"

namespace sorvanta {

Catalogue browser_cache_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    return {
        {"browser_chrome", "Google Chrome Cache",
         catalogue_paths({{local, "Google/Chrome/User Data/Default/Cache"},
                          {local, "Google/Chrome/User Data/Default/Code Cache"},
                          {local, "Google/Chrome/User Data/Default/GPUCache"}}),
         SafetyLevel::SAFE, "Google Chrome web cache, script bytecode cache, and GPU shader cache."},
        {"browser_edge", "Microsoft Edge Cache",
         catalogue_paths({{local, "Microsoft/Edge/User Data/Default/Cache"},
                          {local, "Microsoft/Edge/User Data/Default/Code Cache"},
                          {local, "Microsoft/Edge/User Data/Default/GPUCache"}}),
         SafetyLevel::SAFE, "Microsoft Edge browser HTTP cache, script cache, and shader cache."},
        {"browser_firefox", "Mozilla Firefox Cache", catalogue_paths({{local, "Mozilla/Firefox/Profiles/*/cache2"}}),
         SafetyLevel::SAFE, "Mozilla Firefox offline web cache and media cache files."},
        {"browser_brave", "Brave Browser Cache",
         catalogue_paths({{local, "BraveSoftware/Brave-Browser/User Data/Default/Cache"},
                          {local, "BraveSoftware/Brave-Browser/User Data/Default/Code Cache"}}),
         SafetyLevel::SAFE, "Brave privacy browser disk cache and V8 JS code cache."},
        {"browser_opera", "Opera Browser Cache",
         catalogue_paths({{local, "Opera Software/Opera Stable/Cache"}, {roaming, "Opera Software/Opera Stable/Cache"}}),
         SafetyLevel::SAFE, "Opera web browser cache and asset storage."},
        {"browser_vivaldi", "Vivaldi Browser Cache",
         catalogue_paths({{local, "Vivaldi/User Data/Default/Cache"}, {local, "Vivaldi/User Data/Default/Code Cache"}}),
         SafetyLevel::SAFE, "Vivaldi web browser cache data."},
    };
}

TargetList scan_browser_cache(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    return scan_catalogue(browser_cache_catalogue(local_app_data, app_data), CategoryType::BROWSER_CACHE,
                          TargetNaming::ENTRY_NAME_AND_FOLDER);
}

}  // namespace sorvanta
