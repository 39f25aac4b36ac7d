#include "core/utils/protected_paths.h"

#include "core/utils/standard_folders.h"

namespace sorvanta {

ProtectedLocations ProtectedLocations::of_this_system() {
    ProtectedLocations locations;
    for (const auto& folder : system_protected_folders()) {
        locations.protect(folder);
    }
    return locations;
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
