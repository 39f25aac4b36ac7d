#pragma once

#include <filesystem>

#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// Disk, code and GPU caches of six browsers, filed under "Browser Caches".
TargetList scan_browser_cache(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const ProtectedLocations& protected_locations);

}  // namespace sorvanta
