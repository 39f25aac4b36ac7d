#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <system_error>

#include "core/platform/remove_tree/handles_win.h"
#include "core/platform/remove_tree/listing_win.h"
#include "core/platform/scoped_handle.h"

// Deleting through handles: the mark that deletes an open object, the read-only attribute in its
// way, and the bytes a deletion frees.
namespace sorvanta::win_removal {

// Clears the read-only attribute of the object behind handle, leaving its other attributes and
// its times as they are.
void clear_readonly(HANDLE handle);

// The same for the entry called name inside the folder behind parent, opened as itself.
void clear_readonly_at(HANDLE parent, const std::wstring& name);

// Marks the open object for deletion.
std::error_code mark_for_deletion(HANDLE handle);

// The size the measurement gives a regular file, read from the handle about to delete it; links
// and folders count nothing.
std::int64_t counted_size(HANDLE handle, const HandleFacts& facts, bool listed_as_link);

// Deletes a file, or a link of any kind as the link itself: opens the entry listed in the folder
// behind folder, whose object name as spelled is folder_name, into handle, and marks it for
// deletion only when the handle is shown to be that very entry (std::errc::operation_canceled
// when it is not). A folder found in its place is left alone (std::errc::is_a_directory). The size
// of what was marked is added to removed_bytes.
std::error_code mark_listed_entry(HANDLE folder, const std::wstring& folder_name, const Entry& entry,
                                  ScopedHandle& handle, std::int64_t& removed_bytes);

// Deletes what took the place of the folder called name inside the folder behind folder since it
// was listed, a file or link, as it is and once, adding its size to removed_bytes. Whether
// something stayed there.
bool delete_in_place_of_folder(HANDLE folder, const std::wstring& folder_name, const std::wstring& name,
                               std::int64_t& removed_bytes);

}  // namespace sorvanta::win_removal
