#pragma once

#include <filesystem>
#include <vector>

#include "core/catalogue/catalogue.h"

// The tables behind the table-driven detectors, rebuilt from the folders passed in on every call.
// An empty folder stands for one this platform does not have: its paths are left out.
namespace sorvanta {

Catalogue system_junk_catalogue(const std::filesystem::path& temp_dir, const std::filesystem::path& local_app_data,
                                const std::filesystem::path& system_root,
                                const std::vector<std::filesystem::path>& recycle_bins);

Catalogue gpu_cache_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const std::filesystem::path& local_low);

Catalogue dev_caches_catalogue(const std::filesystem::path& user_profile, const std::filesystem::path& local_app_data,
                               const std::filesystem::path& app_data);

Catalogue browser_cache_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data);

Catalogue app_caches_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data);

}  // namespace sorvanta
