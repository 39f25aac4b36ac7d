#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "core/models.h"

namespace sorvanta {

// A folder must measure more than this within ORPHAN_DEPTH levels to be reported.
inline constexpr std::int64_t ORPHAN_THRESHOLD_BYTES = 5 * 1024 * 1024;
inline constexpr int ORPHAN_DEPTH = 3;

// Folders of local_app_data, then app_data, that belong to none of installed_names (lower-cased
// display names) and to no vendor of the allow-list, as unchecked Caution targets. A base folder
// that cannot be listed is passed over; failures end the search with what was found so far.
TargetList find_orphaned_app_data(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                                  const std::set<std::string>& installed_names);

}  // namespace sorvanta
