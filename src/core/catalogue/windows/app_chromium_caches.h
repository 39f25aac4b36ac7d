#pragma once

#include <filesystem>
#include <vector>

#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// The Chromium caches of every app in Local (its Store packages' LocalCache and AC folders
// included) and Roaming, found by their structure, each application-data folder searched once
// however many names it has; places offered_elsewhere names are passed by. Application-data
// folders that fail is_app_data_folder are not searched.
TargetList find_app_chromium_caches(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                                    const std::vector<std::filesystem::path>& offered_elsewhere,
                                    const ProtectedLocations& protected_locations);

}  // namespace sorvanta
