#pragma once

#include "core/platform/standard_folders.h"
#include "core/safety/protected_folders.h"

namespace sorvanta {

// Adds this user's own folders: the profile's known folders (as spelled below the profile and as
// the system knows them), the application-data folders and the temporary folders the system sets
// up. windows_profile: see protected_folders_of.
void add_user_folders(ProtectedFolders& folders, const StandardFolders& standard, bool windows_profile);

}  // namespace sorvanta
