#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/machine/program_claims.h"
#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// A folder must measure more than this within ORPHAN_DEPTH levels to be considered at all.
inline constexpr std::int64_t ORPHAN_THRESHOLD_BYTES = 5 * 1024 * 1024;
inline constexpr int ORPHAN_DEPTH = 3;
// A folder holding a file changed more recently than this is in use: a program's folder stops
// changing the day the program goes.
inline constexpr std::chrono::hours ORPHAN_QUIET_PERIOD{24 * 30};

// Folders of local_app_data, then app_data, that every signal says are abandoned, as unchecked
// Caution targets measured in full: not one of Windows' own folders, a known folder or above one;
// claimed by no installed program and no vendor of the allow-list; above the threshold; with no
// file changed within the quiet period; and holding nothing but junk by evidence (caches, logs,
// temporary files, crash reports: disposable_tree). Unclaimed and old is no evidence of junk: it
// also describes a wallet, a key, a portable tool or a finished game's saves. Only the application-data folders themselves are
// searched (a variable pointed at AppData, the profile or Documents searches nothing). A folder a
// row offers (offered_elsewhere: Local\go-build) is that row's and is not read here. Failures end
// the search with what was found so far.
TargetList find_orphaned_app_data(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                                  const ProgramClaims& claims, const ProtectedLocations& protected_locations,
                                  const std::vector<std::filesystem::path>& offered_elsewhere = {});

}  // namespace sorvanta
