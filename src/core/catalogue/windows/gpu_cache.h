#pragma once

#include <filesystem>

#include "core/platform/standard_folders.h"
#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// GPU shader caches of NVIDIA, AMD, Intel and DirectX in Local, Roaming and LocalLow, filed under
// "System Junk".
TargetList scan_gpu_cache(const StandardFolders& folders, const ProtectedLocations& protected_locations);

}  // namespace sorvanta
