#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/machine/machine.h"
#include "core/records/models.h"

// One row of a scan as the scanner runs it: the engine picks the rows, the scanner only runs them.
namespace sorvanta {

struct RowFinding {
    TargetList targets;
    std::vector<std::string> notes;
};

struct DetectorRow {
    std::string label;
    double fraction = 0.0;
    std::function<TargetList(const Machine&)> detect;
    // Lines telling which of its folders the row will pass over for safety, shown before the scan.
    std::function<std::vector<std::string>(const Machine&)> notices = {};
    // Instead of detect, for a row whose finding also gives lines (a rule it refused), shown when
    // the row has run.
    std::function<RowFinding(const Machine&)> find = {};
    // The row's targets come after every other row's and give way to them: one that lies at or
    // inside a place another row offers is not offered again.
    bool yields_to_others = false;
};

}  // namespace sorvanta
