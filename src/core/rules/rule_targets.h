#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/models.h"
#include "core/rules/winapp2_file.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// The folders a rule's variables stand for, filled by the caller from the picture of the machine;
// an empty one is not on this machine, and every key under it yields nothing. Program Files (both
// views and their Common Files), ProgramData, the system drive and the Public profile only tell
// whether a program is installed: a FileKey there is skipped.
struct RuleFolders {
    std::filesystem::path user_profile, local_app_data, app_data, local_low_app_data, documents, program_files,
        program_files_x86, common_program_files, common_app_data, system_drive, public_folder, windows;
};

struct RuleScan {
    TargetList targets;
    // One line per folder a rule names that no clean may take ("Rule 'Foo Cache' names a protected
    // folder: C:\Users\ana\Documents; left out.").
    std::vector<std::string> refusals;
};

// The targets the documents' entries give on this machine: for each entry whose program is
// detected and whose rules are about junk, one target per existing folder of each of its
// FileKeys that holds anything the rule takes. Each target carries the filter a clean keeps to
// (only the matching files, the subfolders too or not, the entry's exclusions) and is measured
// under it. A folder that is protected, lies in the system's own trees or above a protected
// folder, or that a rule reaches with "..", is refused. Variables: %UserProfile%,
// %LocalAppData%, %AppData%, %LocalLowAppData%, %Documents%, %WinDir% (%SystemRoot%), and for
// DetectFile alone %ProgramFiles% (both views), %ProgramFiles(x86)%, %CommonProgramFiles%,
// %CommonAppData% (%ProgramData%), %SystemDrive% and %Public%; a key under any other variable
// is skipped. registry_key_exists answers the entries' Detect keys.
RuleScan targets_from_rules(const std::vector<Winapp2Document>& documents, const RuleFolders& folders,
                            const ProtectedLocations& protected_locations,
                            const std::function<bool(std::string_view registry_key)>& registry_key_exists);

}  // namespace sorvanta
