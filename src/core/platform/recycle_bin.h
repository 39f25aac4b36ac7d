#pragma once

#include <filesystem>
#include <string_view>

#include "core/platform/path_walk.h"

namespace sorvanta {

// What the Recycle Bin did with an item handed to it.
enum class RecycleResult {
    recycled,      // it is in the bin
    already_gone,  // nothing was at the path
    // Every other answer left the item where it was, and the caller leaves it there too: a person
    // who asked for the bin expects to find it there or in place, never destroyed.
    too_large,     // the bin would have destroyed it instead of keeping it (too large, or set to
                   // delete at once)
    elsewhere,     // it lies on a drive or file system the bin does not reach (another volume, a share)
    bin_unusable,  // the bin itself cannot be found, made or written
    unsafe_path,   // its path passes through a link, or holds a name the shell would change
    refused,       // the bin refused it for a reason it did not give
};

// Why the bin left an item in place, as the end of "…; left it in place: <reason>"; empty for an
// item it took or did not find.
std::string_view reason_left_in_place(RecycleResult result);

// Moves the file or folder to the Recycle Bin (Windows) or to the home folder's Trash
// (freedesktop.org, POSIX). Never deletes anything for good: what the bin will not keep stays.
// Given the folder a walk found holding the path, the item moves only if the folder opened by
// path is that one; otherwise the path passes through a link and the item stays.
RecycleResult move_to_recycle_bin(const std::filesystem::path& path, const WalkedFolder* walked_holder = nullptr);

// Whether the path is the Recycle Bin (the Trash) or lies inside it, where moving it to the bin
// would only move it within the bin.
bool lies_in_recycle_bin(const std::filesystem::path& path);

}  // namespace sorvanta
