#include "core/detectors/system_junk.h"

namespace sorvanta {

TargetList scan_system_junk(const std::filesystem::path&, const std::filesystem::path&, const std::filesystem::path&, const std::filesystem::path&) { return {}; }

}  // namespace sorvanta
