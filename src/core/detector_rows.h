#pragma once

#include <vector>

#include "core/catalogue/families.h"
#include "core/detector_row.h"
#include "core/machine/machine.h"

namespace sorvanta {

// The six rows of a scan, with their labels and progress fractions, in the registry's order; and
// after them, when the machine was given cleaning rules, the row of the rules, which gives way to
// the built-in rows.
std::vector<DetectorRow> detector_rows_for(const Machine& machine);

// The row of the machine's cleaning rules (a Winapp2-format file): its targets, and a line for
// each folder a rule names that no clean may take.
DetectorRow cleaning_rules_row();

// The row of one family of the registry (core/catalogue/families.h) on the catalogue given.
DetectorRow family_row_for(CatalogueKind catalogue, FamilyId id);

// The Windows catalogue over the standard folders.
std::vector<DetectorRow> windows_detector_rows();

// The Linux catalogue over the XDG folders. The orphan search and the suspicious-temp detector
// have nothing to work from on Linux and report nothing.
std::vector<DetectorRow> linux_detector_rows();

}  // namespace sorvanta
