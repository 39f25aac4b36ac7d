#pragma once

#include <filesystem>

namespace sorvanta {

// Moves the file or folder to the Recycle Bin (Windows) or to the home folder's Trash
// (freedesktop.org, POSIX). True when it is there or was already gone; false when the bin
// refused it or cannot be used for it, so the caller may delete it for good instead.
bool move_to_recycle_bin(const std::filesystem::path& path);

}  // namespace sorvanta
