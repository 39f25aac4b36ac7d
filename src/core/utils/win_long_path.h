#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace sorvanta {

// The absolute \\?\ form of a path ("\\?\C:\...", "\\?\UNC\server\share\..."), so that paths
// over 260 characters work; "..", "." and trailing dots are resolved the way Windows resolves
// them first. Empty when the path cannot be made absolute.
std::wstring extended_path(const std::filesystem::path& path);

// Length of the root of an extended path: "\\?\C:", "\\?\UNC\server\share", "\\?\Volume{...}".
std::size_t extended_root_length(const std::wstring& extended);

// The name the system gives the object behind an open handle ("\\?\C:\..."), or empty. Under Wine
// a handle opened on a Unix link lands on the link's target, and this name is the target's.
std::wstring final_path_of(HANDLE handle);

// The system's own name of the object behind an open handle, in the kernel's form
// ("\Device\HarddiskVolume3\..."; under Wine "\??\Z:\..."), at any length, or empty. Like the
// final path, under Wine it names a link's target rather than the link.
std::wstring object_name_of(HANDLE handle);

// Whether final (a final path or object name) names the entry called name inside the folder
// whose name, in the same form, is folder; compared without regard to case.
bool names_entry(const std::wstring& final, const std::wstring& folder, const std::wstring& name);

}  // namespace sorvanta
