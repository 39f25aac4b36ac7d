#include "core/detectors/gpu_cache.h"

namespace sorvanta {

TargetList scan_gpu_cache(const std::filesystem::path&, const std::filesystem::path&) { return {}; }

}  // namespace sorvanta
