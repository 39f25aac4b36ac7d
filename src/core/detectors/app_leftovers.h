#pragma once

#include <filesystem>
#include <optional>

#include "core/machine/program_claims.h"
#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// Chat and meeting application caches, then the Chromium caches of every other app found by
// their structure, then application-data folders of programs that are no longer installed, filed
// under "App Leftovers & Logs" (a browser's Chromium caches under "Browser Caches"). Without the programs' claims (the
// uninstall lists could not be read) no folder is taken as a leftover.
TargetList scan_app_leftovers(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const std::optional<ProgramClaims>& claims, const ProtectedLocations& protected_locations);

}  // namespace sorvanta
