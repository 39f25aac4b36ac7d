#pragma once

#include <filesystem>
#include <vector>

namespace sorvanta {

class ProtectedLocations;

// The profiles whose folders are this user's: the one the standard folders are read from.
std::vector<std::filesystem::path> profiles_in_use();

// Adds this user's own folders to the locations: the profile's known folders (as spelled below
// each profile in use and as the system knows them), the application-data folders and the
// temporary folders the system sets up.
void add_user_folders(ProtectedLocations& locations);

}  // namespace sorvanta
