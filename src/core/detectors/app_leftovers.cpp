#include "core/detectors/app_leftovers.h"

#include <vector>

#include "core/catalogue/families.h"
#include "core/catalogue/windows/app_caches.h"
#include "core/catalogue/windows/app_chromium_caches.h"
#include "core/detectors/orphan_search.h"

namespace sorvanta {

TargetList scan_app_leftovers(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const std::optional<ProgramClaims>& claims, const ProtectedLocations& protected_locations) {
    TargetList found = scan_app_caches(local_app_data, app_data, protected_locations);
    const std::vector<std::filesystem::path> offered = windows_offered_places(local_app_data, app_data);
    for (TargetPtr& cache : find_app_chromium_caches(local_app_data, app_data, offered, protected_locations)) {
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
