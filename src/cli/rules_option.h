#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/rules/winapp2_file.h"

namespace sorvanta::cli {

// Reads the rules files --rules names into rules. Each line a file's reader skipped is told on
// errors, after the file's name ("rules.ini: line 12: FileKey1 has no folder"). False, with one
// line saying why, when a file cannot be read at all: a usage error.
bool read_cleaning_rules(const std::vector<std::string>& files, std::vector<Winapp2Document>& rules,
                         std::ostream& errors);

}  // namespace sorvanta::cli
