#pragma once

#include <vector>

#include "core/machine/machine.h"
#include "core/scanner.h"

namespace sorvanta {

// The six rows of a scan, with their labels and progress fractions, in their fixed order.
std::vector<DetectorRow> detector_rows_for(CatalogueKind catalogue);

// The Windows catalogue over the standard folders.
std::vector<DetectorRow> windows_detector_rows();

// The Linux catalogue over the XDG folders. The orphan search and the suspicious-temp detector
// have nothing to work from on Linux and report nothing.
std::vector<DetectorRow> linux_detector_rows();

}  // namespace sorvanta
