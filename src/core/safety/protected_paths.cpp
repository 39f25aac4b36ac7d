#include "core/safety/protected_paths.h"

#include <algorithm>

#include "core/platform/dir_stats.h"
#include "core/machine/standard_folders.h"
#include "core/safety/user_folders.h"

namespace sorvanta {

ProtectedLocations ProtectedLocations::of_this_system() {
    ProtectedLocations locations;
    for (const auto& folder : system_protected_folders()) {
        locations.protect(folder);
    }
    const StandardFolders standard = read_standard_folders();
    // Profiles sit side by side (C:\Users\*, /home/*): the profile's neighbours are other
    // people's profiles, unless the profile hangs straight off a root (/root).
    if (const auto parent = standard.user_profile.parent_path();
        !standard.user_profile.empty() && !parent.empty() && !is_filesystem_root(parent)) {
        list_directory(parent, [&](const ListedEntry& entry) {
            if (entry.kind == EntryKind::DIRECTORY) {
                locations.protect(parent / entry.name);
            }
        });
    }
    for (const auto& folder : system_trees()) {
        locations.protect_tree(folder);
    }
    for (const auto& folder : system_tree_exceptions()) {
        locations.except_from_trees(folder);
    }
    if (!standard.system_root.empty()) {
        locations.protect_tree(standard.system_root);
        locations.except_from_trees(standard.system_root / "Temp");
    }
    add_user_folders(locations);
    return locations;
}

void ProtectedLocations::protect_tree(const std::filesystem::path& folder) {
    if (const auto identity = identity_of(folder)) {
        trees_.insert(*identity);
    }
}

void ProtectedLocations::except_from_trees(const std::filesystem::path& folder) {
    if (const auto identity = identity_of(folder)) {
        tree_exceptions_.insert(*identity);
    }
}

bool ProtectedLocations::forbids_listing(const std::filesystem::path& folder) const {
    if (guards(folder)) {
        return true;
    }
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    if (chain.empty() || tree_exceptions_.contains(chain.front())) {
        return false;
    }
    return std::any_of(chain.begin(), chain.end(), [&](const FileIdentity& identity) { return trees_.contains(identity); });
}

bool forbids_listing(const std::filesystem::path& folder) {
    return ProtectedLocations::of_this_system().forbids_listing(folder);
}

bool is_temporary_folder(const std::filesystem::path& folder) {
    return ProtectedLocations::of_this_system().is_temporary_folder(folder);
}

void ProtectedLocations::protect(const std::filesystem::path& folder) {
    for (const FileIdentity& identity : identities_up_to_root(folder)) {
        identities_.insert(identity);
    }
}

bool ProtectedLocations::guards(const std::filesystem::path& path) const {
    if (is_filesystem_root(path)) {
        return true;
    }
    const auto identity = identity_of(path);
    return identity && covers(*identity);
}

void add_environment_folders(std::vector<std::filesystem::path>& folders, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const auto value = read_environment_path(name); value && value->is_absolute()) {
            folders.push_back(*value);
        }
    }
    const StandardFolders standard = read_standard_folders();
    for (const auto& folder : {standard.user_profile, standard.system_root}) {
        if (!folder.empty()) {
            folders.push_back(folder);
        }
    }
}

}  // namespace sorvanta
