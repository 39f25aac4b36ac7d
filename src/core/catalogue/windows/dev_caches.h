#pragma once

#include <filesystem>

#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// Package-manager, toolchain and editor caches, filed under "Developer Caches".
TargetList scan_dev_caches(const std::filesystem::path& user_profile, const std::filesystem::path& local_app_data,
                           const std::filesystem::path& app_data, const ProtectedLocations& protected_locations);

}  // namespace sorvanta
