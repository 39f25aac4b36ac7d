#include "core/detectors/browser_cache.h"

namespace sorvanta {

TargetList scan_browser_cache(const std::filesystem::path&, const std::filesystem::path&) { return {}; }

}  // namespace sorvanta
