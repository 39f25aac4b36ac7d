#include "core/catalogue/windows/app_chromium_caches.h"

#include <algorithm>
#include <optional>

#include "core/catalogue/chromium_caches.h"
#include "core/platform/dir_stats.h"

namespace sorvanta {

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

}  // namespace

TargetList find_app_chromium_caches(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                                    const std::vector<std::filesystem::path>& offered_elsewhere,
                                    const ProtectedLocations& protected_locations) {
    return find_chromium_caches(chromium_cache_roots(local_app_data, app_data, protected_locations), offered_elsewhere,
                                protected_locations);
}

}  // namespace sorvanta
