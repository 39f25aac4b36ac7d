#pragma once

#include <filesystem>

namespace sorvanta {

// What the Recycle Bin did with an item handed to it.
enum class RecycleResult {
    recycled,      // it is in the bin
    already_gone,  // nothing was at the path
    too_large,     // the bin would have destroyed it instead of keeping it (too large, or set to
                   // delete at once); it was left in place
    refused,       // the bin cannot take it for an ordinary reason (another volume, a link, the shell
                   // refused); it was left in place, and the caller may delete it for good instead
};

// Moves the file or folder to the Recycle Bin (Windows) or to the home folder's Trash
// (freedesktop.org, POSIX). Never deletes anything for good: what the bin will not keep stays.
RecycleResult move_to_recycle_bin(const std::filesystem::path& path);

// Whether the path is the Recycle Bin (the Trash) or lies inside it, where moving it to the bin
// would only move it within the bin.
bool lies_in_recycle_bin(const std::filesystem::path& path);

}  // namespace sorvanta
