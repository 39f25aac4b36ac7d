#pragma once

#include <string>
#include <vector>

#include "core/machine/standard_folders.h"

namespace sorvanta {

// One line for each standard folder a detector will pass over for safety: a TEMP that is not
// plainly a temporary folder, a LOCALAPPDATA or APPDATA that is not an application-data folder.
// A folder that does not exist is simply absent and gets no line.
std::vector<std::string> temporary_folder_notices(const StandardFolders& folders);
std::vector<std::string> app_data_folder_notices(const StandardFolders& folders);

}  // namespace sorvanta
