#include <cstdlib>
#include <string>

#include "core/platform/standard_folders.h"

namespace sorvanta {

std::optional<std::filesystem::path> read_environment_path(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// The Windows defaults would be relative names here; the home folder stands in for the profile.
std::filesystem::path default_user_profile() { return folder_from_environment("HOME").value_or(std::filesystem::path{}); }

std::filesystem::path default_system_root() { return {}; }

bool windows_catalogue_applies() { return folder_from_environment("USERPROFILE").has_value(); }

std::vector<std::filesystem::path> user_recycle_bin_paths() { return {}; }

}  // namespace sorvanta
