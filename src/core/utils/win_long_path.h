#pragma once

#include <filesystem>
#include <string>

namespace sorvanta {

// The absolute \\?\ form of a path ("\\?\C:\...", "\\?\UNC\server\share\..."), so that paths
// over 260 characters work; "..", "." and trailing dots are resolved the way Windows resolves
// them first. Empty when the path cannot be made absolute.
std::wstring extended_path(const std::filesystem::path& path);

// Length of the root of an extended path: "\\?\C:", "\\?\UNC\server\share", "\\?\Volume{...}".
std::size_t extended_root_length(const std::wstring& extended);

}  // namespace sorvanta
