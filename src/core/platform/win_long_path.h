#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace sorvanta {

// The absolute \\?\ form of a path ("\\?\C:\...", "\\?\UNC\server\share\..."), so that paths
// over 260 characters work and every name is taken as it is spelled. Only the spelling is
// resolved: "." and ".." components, doubled and trailing separators, "/" for "\", and a relative
// or drive-relative start. Names ending in dots or spaces are kept (Windows' own resolution strips
// them, turning "...\x." into the sibling "...\x"). A path already in that form is used as it is.
// Empty when the path cannot be made absolute.
std::wstring extended_path(const std::filesystem::path& path);

// The extended path of the entry called name inside the folder with the extended path folder,
// name appended as listed.
std::wstring child_path(const std::wstring& folder, std::wstring_view name);

// Length of the root of an extended path: "\\?\C:", "\\?\UNC\server\share", "\\?\Volume{...}".
std::size_t extended_root_length(const std::wstring& extended);

// The path an extended one stands for, as callers and the shell spell it: "\\?\C:\x" is "C:\x",
// "\\?\UNC\server\share\x" is "\\server\share\x"; any other path is returned as it is.
std::filesystem::path plain_path(const std::filesystem::path& path);

// The name the system gives the object behind an open handle ("\\?\C:\..."), or empty. Under Wine
// a handle opened on a Unix link lands on the link's target, and this name is the target's.
std::wstring final_path_of(HANDLE handle);

// The system's own name of the object behind an open handle, in the kernel's form
// ("\Device\HarddiskVolume3\..."; under Wine "\??\Z:\..."), at any length, or empty. Like the
// final path, under Wine it names a link's target rather than the link.
std::wstring object_name_of(HANDLE handle);

// Whether two names of the system's (object names, final paths) are the same, without regard to case.
bool same_name(std::wstring_view a, std::wstring_view b);

// The name Wine gives an object called name: a folder on the way loses one trailing dot and the
// last name all its trailing dots and spaces ("\??\Z:\d\x.\y " is reported as "\??\Z:\d\x\y").
// Windows reports names as they are.
std::wstring as_wine_reports(std::wstring_view name);

// The object name of the folder open at handle, spelled as extended, its extended path, spells
// it: Wine's report loses trailing dots and spaces, and the names that follow must be checked
// against the true spelling. The system's own name when the two differ otherwise (a link or a
// short name on the way).
std::wstring spelled_object_name(HANDLE handle, const std::wstring& extended);

}  // namespace sorvanta
