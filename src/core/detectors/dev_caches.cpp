#include "core/detectors/dev_caches.h"

namespace sorvanta {

TargetList scan_dev_caches(const std::filesystem::path&, const std::filesystem::path&, const std::filesystem::path&) { return {}; }

}  // namespace sorvanta
