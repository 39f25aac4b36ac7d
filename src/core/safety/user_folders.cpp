#include "core/safety/user_folders.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/safety/protected_paths.h"
#include "core/machine/standard_folders.h"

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

bool is_named_like_temporary(const std::filesystem::path& name) {
    const auto& text = name.native();
    const auto equals = [&](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](auto a, char b) {
                   const auto folded = a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a;
                   return folded == static_cast<decltype(folded)>(b);
               });
    };
    return equals("temp") || equals("tmp");
}

// The folder's own name as spelled, with "." and ".." worked out and trailing separators dropped.
std::filesystem::path spelled_name(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    if (normal.filename().empty()) {
        normal = normal.parent_path();
    }
    return normal.filename();
}

}  // namespace

std::vector<std::filesystem::path> profiles_in_use() {
    std::vector<std::filesystem::path> profiles;
    if (const auto profile = read_standard_folders().user_profile; !profile.empty()) {
        profiles.push_back(profile);
    }
    return profiles;
}

void add_user_folders(ProtectedLocations& locations) {
    const bool windows_profile = windows_catalogue_applies();
    for (const auto& profile : profiles_in_use()) {
        if (windows_profile) {
            locations.protect_user_tree(profile);
        }
        for (const std::string_view relative : PROFILE_USER_FOLDERS) {
            locations.protect_user_tree(join_under(profile, relative));
        }
        locations.add_app_data_folder(join_under(profile, "AppData/Local"));
        locations.add_app_data_folder(join_under(profile, "AppData/Roaming"));
        locations.add_default_temporary_folder(join_under(profile, "AppData/Local/Temp"));
        // Wine's own default, and older Windows' place for it.
        locations.add_default_temporary_folder(join_under(profile, "Temp"));
    }
    for (const auto& folder : system_user_folders()) {
        locations.protect_user_tree(folder);
    }
    const SystemProfile system = system_profile_folders();
    if (system.local) {
        locations.add_app_data_folder(*system.local);
        locations.add_default_temporary_folder(*system.local / "Temp");
    }
    if (system.roaming) {
        locations.add_app_data_folder(*system.roaming);
    }
    if (system.profile) {
        locations.add_default_temporary_folder(*system.profile / "Temp");
    }
    for (const auto& folder : system_tree_exceptions()) {
        locations.add_default_temporary_folder(folder);
    }
    if (const auto system_root = read_standard_folders().system_root; !system_root.empty()) {
        locations.add_default_temporary_folder(system_root / "Temp");
    }
}

void ProtectedLocations::protect_user_tree(const std::filesystem::path& folder) {
    protect(folder);
    if (const auto identity = identity_of(folder)) {
        user_trees_.insert(*identity);
    }
}

void ProtectedLocations::add_default_temporary_folder(const std::filesystem::path& folder) {
    if (const auto identity = identity_of(folder)) {
        default_temporary_folders_.insert(*identity);
    }
}

void ProtectedLocations::add_app_data_folder(const std::filesystem::path& folder) {
    if (const auto identity = identity_of(folder)) {
        app_data_folders_.insert(*identity);
    }
}

// Below a default temporary folder everything is disposable, whatever holds that folder: the
// walk up stops there.
bool ProtectedLocations::lies_in_user_tree(const std::vector<FileIdentity>& chain) const {
    for (const FileIdentity& identity : chain) {
        if (user_trees_.contains(identity)) {
            return true;
        }
        if (default_temporary_folders_.contains(identity)) {
            return false;
        }
    }
    return false;
}

bool ProtectedLocations::is_temporary_folder(const std::filesystem::path& folder) const {
    if (folder.empty() || forbids_listing(folder)) {
        return false;
    }
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    if (chain.empty()) {
        return false;
    }
    if (default_temporary_folders_.contains(chain.front())) {
        return true;
    }
    if (lies_in_user_tree(chain) || !is_named_like_temporary(spelled_name(folder))) {
        return false;
    }
    // A link named Temp says nothing of the folder it leads to.
    const auto real_name = real_name_of(folder);
    return real_name && is_named_like_temporary(*real_name);
}

bool ProtectedLocations::is_app_data_folder(const std::filesystem::path& folder) const {
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    if (chain.empty() || !app_data_folders_.contains(chain.front())) {
        return false;
    }
    return std::none_of(chain.begin(), chain.end(), [&](const FileIdentity& identity) { return trees_.contains(identity); });
}

bool ProtectedLocations::forbids_emptying(const std::filesystem::path& folder) const {
    if (forbids_listing(folder)) {
        return true;
    }
    return lies_in_user_tree(identities_up_to_root(folder)) && !is_temporary_folder(folder);
}

}  // namespace sorvanta
