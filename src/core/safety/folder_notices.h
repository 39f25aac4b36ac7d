#pragma once

#include <string>
#include <vector>

#include "core/platform/standard_folders.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// One line for each standard folder a detector will pass over for safety: a TEMP that is not
// plainly a temporary folder, a LOCALAPPDATA or APPDATA that is not an application-data folder.
// A folder that does not exist is simply absent and gets no line.
std::vector<std::string> temporary_folder_notices(const StandardFolders& folders, const ProtectedLocations& protected_locations);
std::vector<std::string> app_data_folder_notices(const StandardFolders& folders, const ProtectedLocations& protected_locations);

}  // namespace sorvanta
