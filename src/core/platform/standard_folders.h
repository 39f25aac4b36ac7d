#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace sorvanta {

// The six folders every detector works from. An empty path means the folder does not exist on
// this platform (no Windows folder on POSIX): every catalogue path under it is skipped.
struct StandardFolders {
    std::filesystem::path user_profile;
    std::filesystem::path local_app_data;
    std::filesystem::path app_data;
    // AppData\LocalLow, where programs running at low integrity write (sandboxed browsers, games,
    // graphics drivers). No variable names it, and the known folder belongs to the account rather
    // than to the profile being cleaned (a mounted disk's, a test's), so it follows the profile.
    std::filesystem::path local_low;
    std::filesystem::path temp_dir;
    std::filesystem::path system_root;
};

// The system's own folders as the environment names them (ProgramFiles, ProgramFiles(x86),
// CommonProgramFiles, ProgramData, SystemDrive, PUBLIC): where a rule may look for an installed
// program, never where anything is cleaned. An empty path is not on this machine.
struct SystemFolders {
    std::filesystem::path program_files;
    std::filesystem::path program_files_x86;
    std::filesystem::path common_program_files;
    std::filesystem::path program_data;
    std::filesystem::path system_drive;  // the drive's root, "C:\"
    std::filesystem::path public_folder;
};

SystemFolders read_system_folders();

// Reads USERPROFILE, LOCALAPPDATA, APPDATA, TEMP and SystemRoot with their default chain, and puts
// LocalLow below the profile that gives. A value that is empty, relative or still holds an
// unexpanded %VAR% counts as unset, so no folder can ever resolve against the working directory.
StandardFolders read_standard_folders();

// The variable as a folder, or nothing when it is unset or unusable as described above.
std::optional<std::filesystem::path> folder_from_environment(std::string_view name);

// Whether a variable's text may be used as a folder: absolute and with no %VAR% left in it.
bool is_usable_folder_text(const std::filesystem::path& value);

// base joined with the '/'-separated relative components, using the native separator; empty
// when base is empty.
std::filesystem::path join_under(const std::filesystem::path& base, std::string_view relative);

// Whether the Windows catalogue applies: always on Windows; elsewhere only when USERPROFILE names a
// folder (a Windows profile on a mounted disk, or a test's fake one). Otherwise the Linux
// catalogue covers the home folder.
bool windows_catalogue_applies();

// The current user's own Recycle Bin folder on every fixed drive, X:\$Recycle.Bin\<SID> with the
// SID of the user the process runs as; nothing where there is no Recycle Bin or the SID cannot be
// read. The folders of the other users of the machine, beside it, are never named.
std::vector<std::filesystem::path> user_recycle_bin_paths();

// root\$Recycle.Bin\sid for each drive root, in order; nothing when sid is empty.
std::vector<std::filesystem::path> recycle_bin_folders(const std::vector<std::filesystem::path>& drive_roots,
                                                       const std::filesystem::path& sid);

// Platform parts.
std::optional<std::filesystem::path> read_environment_path(std::string_view name);
std::filesystem::path default_user_profile();
std::filesystem::path default_system_root();

}  // namespace sorvanta
