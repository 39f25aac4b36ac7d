#include <algorithm>
#include <system_error>

#include "core/catalogue/linux/linux_catalogue.h"

namespace sorvanta {

namespace {

// The base a catalogue path was built from: the longest one it lies below, by its spelling.
const std::filesystem::path* base_of(const std::filesystem::path& path,
                                     const std::vector<std::filesystem::path>& bases) {
    const std::filesystem::path* found = nullptr;
    for (const auto& base : bases) {
        if (base.empty()) {
            continue;
        }
        const auto relative = path.lexically_relative(base);
        if (relative.empty() || *relative.begin() == "..") {
            continue;
        }
        if (found == nullptr || base.native().size() > found->native().size()) {
            found = &base;
        }
    }
    return found;
}

// Whether a folder between base (excluded) and path (included) is a link or a mount leading to a
// protected location or a folder above one. A real folder at its own place may well lie above one
// (/var holds the homes of system accounts) and is passed through.
bool passes_through_protected(const std::filesystem::path& path, const std::filesystem::path& base,
                              const ProtectedLocations& protected_locations) {
    std::filesystem::path current = base;
    for (const auto& part : path.lexically_relative(base)) {
        current /= part;
        const auto identity = identity_of(current);
        if (!identity) {
            return false;
        }
        std::error_code error;
        const bool elsewhere = std::filesystem::is_symlink(current, error) || is_filesystem_root(current);
        if (elsewhere && protected_locations.covers(*identity)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Catalogue without_protected_passages(Catalogue catalogue, const std::vector<std::filesystem::path>& bases,
                                     const ProtectedLocations& protected_locations) {
    for (TargetDefinition& entry : catalogue) {
        std::erase_if(entry.paths, [&](const std::filesystem::path& path) {
            const std::filesystem::path* base = base_of(path, bases);
            return base == nullptr || passes_through_protected(path, *base, protected_locations);
        });
    }
    return catalogue;
}

std::vector<std::filesystem::path> catalogue_bases(const LinuxFolders& folders) {
    return {folders.home, folders.cache, folders.config, folders.data};
}

Catalogue guarded(Catalogue catalogue, const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    return without_protected_passages(std::move(catalogue), catalogue_bases(folders), protected_locations);
}

}  // namespace sorvanta
