#pragma once

#include <filesystem>

namespace sorvanta {

// Whether the path names one place whatever the working folder: "C:\...", "\\server\share\...",
// "\\?\..." on Windows, "/..." on POSIX.
bool is_absolute_path(const std::filesystem::path& path);

// Whether anything, a dangling link included, is at path. Long paths work.
bool path_exists(const std::filesystem::path& path);

}  // namespace sorvanta
