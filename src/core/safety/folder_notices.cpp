#include "core/safety/folder_notices.h"

#include "core/text/engine_text.h"

#include "core/platform/dir_stats.h"
#include "core/text/path_text.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

std::vector<std::string> temporary_folder_notices(const StandardFolders& folders, const ProtectedLocations& protected_locations) {
    if (folders.temp_dir.empty() || !examine_path(folders.temp_dir) || protected_locations.is_temporary_folder(folders.temp_dir)) {
        return {};
    }
    return {filled_in(SORVANTA_TEXT("Engine", "TEMP points at %1, which is not a temporary folder; skipped"),
                      {path_to_utf8(folders.temp_dir)})};
}

std::vector<std::string> app_data_folder_notices(const StandardFolders& folders, const ProtectedLocations& protected_locations) {
    std::vector<std::string> notices;
    for (const auto& [name, folder] : {std::pair{"LOCALAPPDATA", &folders.local_app_data},
                                       std::pair{"APPDATA", &folders.app_data}}) {
        if (!folder->empty() && examine_path(*folder) && !protected_locations.is_app_data_folder(*folder)) {
            notices.push_back(filled_in(SORVANTA_TEXT("Engine", "%1 points at %2, which is not an application-data "
                                                                 "folder; its leftovers are not searched"),
                                        {name, path_to_utf8(*folder)}));
        }
    }
    return notices;
}

}  // namespace sorvanta
