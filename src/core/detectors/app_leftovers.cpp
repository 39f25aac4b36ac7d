#include "core/detectors/app_leftovers.h"

namespace sorvanta {

TargetList scan_app_leftovers(const std::filesystem::path&, const std::filesystem::path&) { return {}; }

}  // namespace sorvanta
