#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <system_error>

#include "core/platform/scoped_handle.h"
#include "core/safety/protected_paths.h"

// The handles a Windows removal works through: each opened relative to the folder that lists it,
// as the object itself even when that is a reparse point, and what they tell about that object.
namespace sorvanta::win_removal {

inline constexpr ULONG SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
inline constexpr ACCESS_MASK ENTRY_ACCESS = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE;
inline constexpr ACCESS_MASK FOLDER_ACCESS = ENTRY_ACCESS | FILE_LIST_DIRECTORY | FILE_TRAVERSE;

std::error_code win_error(DWORD code);

std::error_code last_error();

// Whether the error says nothing is there (any more).
bool is_gone(const std::error_code& error);

struct Opened {
    ScopedHandle handle;
    std::error_code error;
};

// Opens name inside the folder behind parent: the name is resolved relative to that handle, so
// the folder cannot be swapped under it, and a reparse point is opened as itself. A null parent
// takes name as a full object name.
Opened open_relative(HANDLE parent, const std::wstring& name, ACCESS_MASK access, ULONG options);

struct OpenedFolder {
    Opened opened;
    // False when another program keeps the folder itself from being deleted: it is then opened
    // without the right to delete it, and only its content may go.
    bool deletable = true;
};

// Opens the folder called name inside the folder behind parent, to empty it and then delete it.
OpenedFolder open_folder(HANDLE parent, const std::wstring& name);

struct HandleFacts {
    DWORD attributes = 0;
    DWORD reparse_tag = 0;
    FileIdentity identity;
};

// The attributes and identity of the object behind handle; nothing when they cannot be read (the
// error is left in GetLastError).
std::optional<HandleFacts> facts_of(HANDLE handle);

}  // namespace sorvanta::win_removal
