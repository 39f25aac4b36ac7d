#include "core/utils/protected_paths.h"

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

}  // namespace sorvanta
