#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/platform/remove_tree/handles_win.h"

// What a folder lists, and whether an opened handle is the very entry it listed.
namespace sorvanta::win_removal {

struct Entry {
    std::wstring name;
    DWORD attributes = 0;
    std::uint64_t file_id = 0;
    // When its content last changed, in seconds since 1970-01-01 UTC.
    std::int64_t modified_seconds = 0;
};

// Fills entries with what the folder open at folder holds, "." and ".." left out.
std::error_code list_folder(HANDLE folder, std::vector<Entry>& entries);

// The entry of the folder open at folder called name: the one spelled exactly so, or else the one
// spelled so without regard to case. An entry with an empty name when there is none; nothing when
// the folder cannot be listed (the error is left in GetLastError).
std::optional<Entry> find_entry(HANDLE folder, const std::wstring& name);

// Whether the handle shows the very entry the listing named inside the folder whose object name,
// as spelled, is folder_name, and not what a link points to.
bool is_listed_entry(HANDLE handle, const HandleFacts& facts, const std::wstring& folder_name, const Entry& entry);

}  // namespace sorvanta::win_removal
