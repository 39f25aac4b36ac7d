#pragma once

#include "core/machine/machine.h"
#include "core/records/models.h"

namespace sorvanta {

// The Developer Caches row's targets with the projects' build output after them; the places the
// row offers are neither searched for projects nor offered twice.
TargetList with_project_artifacts(const Machine& machine, TargetList dev_caches);

}  // namespace sorvanta
