#pragma once

#include <filesystem>

namespace sorvanta {

// Opens the system's file manager on the folder holding path, the item selected where the file
// manager can (Explorer's /select); returns at once, false when nothing could be started.
bool show_in_file_manager(const std::filesystem::path& path);

}  // namespace sorvanta
