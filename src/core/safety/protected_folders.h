#pragma once

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "core/platform/standard_folders.h"

namespace sorvanta {

// The folders the safety rules are made of, by role, as paths: what the environment, the account
// database and the known-folder registry say once. Which objects they are is looked up separately
// (ProtectedLocations::of), when a scan or a clean starts, so a folder replaced in between is
// judged as it is then.
struct ProtectedFolders {
    // Never a target and never listed, nor any folder above them.
    std::vector<std::filesystem::path> guarded;
    // The user's own trees: guarded, and nothing inside them is temporary merely by a variable.
    std::vector<std::filesystem::path> user_trees;
    // The tops of the system's own trees, and the ordinary folders inside them.
    std::vector<std::filesystem::path> system_trees;
    std::vector<std::filesystem::path> tree_exceptions;
    std::vector<std::filesystem::path> default_temporary;
    std::vector<std::filesystem::path> app_data;
    // The known folders of a person's own files (Desktop, Documents, Downloads, Pictures, Videos,
    // Music, OneDrive, Saved Games...), where nothing is junk merely because a rule names it.
    std::vector<std::filesystem::path> personal;
};

// The folders of this system around the given standard folders: every profile, home and Windows
// folder known by any source, the profiles beside the user's, the system trees, and the user's own
// folders. windows_profile: the profile is a Windows one, protected as a user tree as a whole.
ProtectedFolders protected_folders_of(const StandardFolders& standard, bool windows_profile);

// Adds the absolute folders the named variables hold.
void add_environment_folders(std::vector<std::filesystem::path>& folders, std::initializer_list<const char*> names);

}  // namespace sorvanta
