#pragma once

#include <filesystem>

#include "core/records/models.h"

namespace sorvanta {

// Chat and meeting application caches, then application-data folders of programs that are no
// longer installed, filed under "App Leftovers & Logs".
TargetList scan_app_leftovers(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data);

}  // namespace sorvanta
