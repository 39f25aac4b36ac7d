#include "core/machine/linux_folders.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/platform/standard_folders.h"

namespace sorvanta {

namespace {

struct BaseFolder {
    std::string_view variable;
    std::string_view default_below_home;
    std::optional<std::filesystem::path> steered;
    std::filesystem::path fallback;
};

// Whether folder is the same object as other or one of the folders above it; a folder that does
// not exist is neither.
bool is_at_or_above(const std::filesystem::path& folder, const std::filesystem::path& other) {
    const auto identity = identity_of(folder);
    if (!identity || other.empty()) {
        return false;
    }
    const auto chain = identities_up_to_root(other);
    return std::find(chain.begin(), chain.end(), *identity) != chain.end();
}

bool leads_to_protected(const std::filesystem::path& folder, const ProtectedLocations& protected_locations) {
    const auto identity = identity_of(folder);
    return identity && protected_locations.covers(*identity);
}

// A value from the environment: refused when it is a standard folder whose children may not be
// listed to make targets (a root, a protected location or a folder above one, a system tree), or
// overlaps another base folder.
bool is_trusted_value(const std::filesystem::path& value, std::size_t self, const std::array<BaseFolder, 3>& bases,
                      const ProtectedLocations& protected_locations) {
    if (protected_locations.forbids_listing(value)) {
        return false;
    }
    for (std::size_t other = 0; other < bases.size(); ++other) {
        if (other == self) {
            continue;
        }
        if (is_at_or_above(value, bases[other].fallback) ||
            (bases[other].steered && is_at_or_above(value, *bases[other].steered))) {
            return false;
        }
    }
    return true;
}

std::filesystem::path choose(std::size_t self, const std::array<BaseFolder, 3>& bases,
                             const ProtectedLocations& protected_locations) {
    const BaseFolder& base = bases[self];
    if (base.steered && is_trusted_value(*base.steered, self, bases, protected_locations)) {
        return *base.steered;
    }
    if (base.fallback.empty() || leads_to_protected(base.fallback, protected_locations)) {
        return {};
    }
    return base.fallback;
}

}  // namespace

LinuxFolders read_linux_folders(const ProtectedLocations& protected_locations) {
    LinuxFolders folders;
    folders.home = folder_from_environment("HOME").value_or(std::filesystem::path{});
    std::array<BaseFolder, 3> bases{{
        {"XDG_CACHE_HOME", ".cache", std::nullopt, {}},
        {"XDG_CONFIG_HOME", ".config", std::nullopt, {}},
        {"XDG_DATA_HOME", ".local/share", std::nullopt, {}},
    }};
    for (BaseFolder& base : bases) {
        base.steered = folder_from_environment(base.variable);
        base.fallback = join_under(folders.home, base.default_below_home);
    }
    folders.cache = choose(0, bases, protected_locations);
    folders.config = choose(1, bases, protected_locations);
    folders.data = choose(2, bases, protected_locations);

    const auto temp = folder_from_environment("TMPDIR");
    folders.temp = temp && !protected_locations.forbids_listing(*temp) ? *temp : std::filesystem::path("/tmp");
    return folders;
}

LinuxFolders read_linux_folders() { return read_linux_folders(ProtectedLocations::of_this_system()); }

}  // namespace sorvanta
