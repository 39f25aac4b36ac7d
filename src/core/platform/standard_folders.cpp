#include "core/platform/standard_folders.h"

#include <algorithm>

namespace sorvanta {

bool is_usable_folder_text(const std::filesystem::path& value) {
    if (value.empty() || !value.is_absolute()) {
        return false;
    }
    const auto& text = value.native();
    const auto first = std::find(text.begin(), text.end(), '%');
    if (first == text.end()) {
        return true;
    }
    const auto second = std::find(first + 1, text.end(), '%');
    return second == text.end() || second == first + 1;
}

std::optional<std::filesystem::path> folder_from_environment(std::string_view name) {
    auto value = read_environment_path(name);
    if (!value || !is_usable_folder_text(*value)) {
        return std::nullopt;
    }
    return value;
}

std::filesystem::path join_under(const std::filesystem::path& base, std::string_view relative) {
    if (base.empty()) {
        return {};
    }
    std::filesystem::path joined = base;
    while (!relative.empty()) {
        const auto slash = relative.find('/');
        const auto part = relative.substr(0, slash);
        if (!part.empty()) {
            joined /= std::filesystem::path(std::string(part));
        }
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    }
    return joined;
}

std::vector<std::filesystem::path> recycle_bin_folders(const std::vector<std::filesystem::path>& drive_roots,
                                                       const std::filesystem::path& sid) {
    std::vector<std::filesystem::path> folders;
    if (sid.empty()) {
        return folders;
    }
    for (const auto& root : drive_roots) {
        folders.push_back(root / "$Recycle.Bin" / sid);
    }
    return folders;
}

StandardFolders read_standard_folders() {
    StandardFolders folders;
    folders.user_profile = folder_from_environment("USERPROFILE").value_or(default_user_profile());
    folders.local_app_data =
        folder_from_environment("LOCALAPPDATA").value_or(join_under(folders.user_profile, "AppData/Local"));
    folders.app_data = folder_from_environment("APPDATA").value_or(join_under(folders.user_profile, "AppData/Roaming"));
    folders.local_low = join_under(folders.user_profile, "AppData/LocalLow");
    folders.temp_dir = folder_from_environment("TEMP").value_or(join_under(folders.local_app_data, "Temp"));
    folders.system_root = folder_from_environment("SystemRoot").value_or(default_system_root());
    return folders;
}

SystemFolders read_system_folders() {
    SystemFolders folders;
    folders.program_files = folder_from_environment("ProgramFiles").value_or(std::filesystem::path{});
    folders.program_files_x86 = folder_from_environment("ProgramFiles(x86)").value_or(std::filesystem::path{});
    folders.common_program_files = folder_from_environment("CommonProgramFiles").value_or(std::filesystem::path{});
    folders.program_data = folder_from_environment("ProgramData").value_or(std::filesystem::path{});
    folders.public_folder = folder_from_environment("PUBLIC").value_or(std::filesystem::path{});
    // Windows names the drive without its root ("C:"), which alone means that drive's current folder.
    if (auto drive = read_environment_path("SystemDrive")) {
        std::filesystem::path root = *drive;
        if (root.native().size() == 2 && root.native()[1] == ':') {
            root += std::filesystem::path::preferred_separator;
        }
        if (is_usable_folder_text(root)) {
            folders.system_drive = root;
        }
    }
    return folders;
}

}  // namespace sorvanta
