#include "core/safety/user_folders.h"

#include <array>
#include <string_view>

#include "core/safety/protected_paths.h"

namespace sorvanta {

namespace {

// The folders every Windows profile holds for its owner's files, and the cloud folders that sit
// beside them. Known folders moved elsewhere are found through the system as well.
constexpr std::array<std::string_view, 22> PROFILE_USER_FOLDERS{
    "AppData",       "AppData/Local", "AppData/LocalLow", "AppData/Roaming", "AppData/Local/Programs",
    "Desktop",       "Documents",     "Downloads",        "Music",           "Pictures",
    "Videos",        "Saved Games",   "Contacts",         "Favorites",       "Links",
    "Searches",      "3D Objects",    "OneDrive",         "Dropbox",         "iCloudDrive",
    "Google Drive",  "Creative Cloud Files",
};

}  // namespace

void add_user_folders(ProtectedFolders& folders, const StandardFolders& standard, bool windows_profile) {
    if (const auto& profile = standard.user_profile; !profile.empty()) {
        if (windows_profile) {
            folders.user_trees.push_back(profile);
        }
        for (const std::string_view relative : PROFILE_USER_FOLDERS) {
            folders.user_trees.push_back(join_under(profile, relative));
            if (!relative.starts_with("AppData")) {
                folders.personal.push_back(join_under(profile, relative));
            }
        }
        folders.app_data.push_back(join_under(profile, "AppData/Local"));
        folders.app_data.push_back(join_under(profile, "AppData/Roaming"));
        folders.default_temporary.push_back(join_under(profile, "AppData/Local/Temp"));
        // Wine's own default, and older Windows' place for it.
        folders.default_temporary.push_back(join_under(profile, "Temp"));
    }
    for (auto& folder : system_personal_folders()) {
        folders.personal.push_back(std::move(folder));
    }
    for (auto& folder : system_user_folders()) {
        folders.user_trees.push_back(std::move(folder));
    }
    const SystemProfile system = system_profile_folders();
    if (system.local) {
        folders.app_data.push_back(*system.local);
        folders.default_temporary.push_back(*system.local / "Temp");
    }
    if (system.roaming) {
        folders.app_data.push_back(*system.roaming);
    }
    if (system.profile) {
        folders.default_temporary.push_back(*system.profile / "Temp");
    }
    for (auto& folder : system_tree_exceptions()) {
        folders.default_temporary.push_back(std::move(folder));
    }
    if (!standard.system_root.empty()) {
        folders.default_temporary.push_back(standard.system_root / "Temp");
    }
}

}  // namespace sorvanta
