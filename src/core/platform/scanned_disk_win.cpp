#include "core/platform/scanned_disk.h"

#include "core/platform/system_info.h"
#include "core/text/engine_text.h"

namespace sorvanta {

std::filesystem::path mount_point_of(const std::filesystem::path& path) { return path.root_path(); }

ScannedDisk scanned_disk() { return {default_disk_root(), SORVANTA_TEXT("Engine", "Drive C")}; }

}  // namespace sorvanta
