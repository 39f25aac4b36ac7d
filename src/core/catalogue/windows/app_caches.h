#pragma once

#include <filesystem>

#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// The caches of chat and meeting applications (app_caches_catalogue), filed under "App Leftovers
// & Logs".
TargetList scan_app_caches(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                           const ProtectedLocations& protected_locations);

}  // namespace sorvanta
