#pragma once

#include <filesystem>

#include "core/records/models.h"
#include "core/safety/entries_in_use.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// Temporary folders, crash dumps, update downloads, logs, thumbnails and the Recycle Bin, filed
// under "System Junk". user_profile is accepted for symmetry with the other detectors. What is in
// use at the top of the temporary folders is left out of their targets.
TargetList scan_system_junk(const std::filesystem::path& user_profile, const std::filesystem::path& temp_dir,
                            const std::filesystem::path& local_app_data, const std::filesystem::path& system_root,
                            const ProtectedLocations& protected_locations, const EntriesInUse& in_use);

}  // namespace sorvanta
