#pragma once

#include <filesystem>

#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// GPU shader caches of NVIDIA, AMD, Intel and DirectX, filed under "System Junk".
TargetList scan_gpu_cache(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const ProtectedLocations& protected_locations);

}  // namespace sorvanta
