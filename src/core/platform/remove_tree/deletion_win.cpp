#include "core/platform/remove_tree/deletion_win.h"

#include <utility>

namespace sorvanta::win_removal {

namespace {

// The headers offer FileDispositionInfoEx only to builds aimed at Windows 10 RS1 and later; the
// call itself says whether the running system knows it.
constexpr auto DISPOSITION_INFO_EX = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

}  // namespace

void clear_readonly(HANDLE handle) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) ||
        (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) == 0) {
        return;
    }
    basic.FileAttributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    if (basic.FileAttributes == 0) {
        basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    }
    // Zero times mean "leave unchanged".
    basic.CreationTime.QuadPart = basic.LastAccessTime.QuadPart = 0;
    basic.LastWriteTime.QuadPart = basic.ChangeTime.QuadPart = 0;
    SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
}

void clear_readonly_at(HANDLE parent, const std::wstring& name) {
    const Opened opened = open_relative(parent, name, FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE, 0);
    if (opened.handle.valid()) {
        clear_readonly(opened.handle.get());
    }
}

// POSIX semantics take the name away at once even while another program holds the file open;
// where the system lacks them the classic form is used.
std::error_code mark_for_deletion(HANDLE handle) {
    FILE_DISPOSITION_INFO_EX extended{FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                      FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
    if (SetFileInformationByHandle(handle, DISPOSITION_INFO_EX, &extended, sizeof extended)) {
        return {};
    }
    const DWORD error = GetLastError();
    if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_FUNCTION &&
        error != ERROR_CALL_NOT_IMPLEMENTED) {
        return win_error(error);
    }
    FILE_DISPOSITION_INFO classic{TRUE};
    return SetFileInformationByHandle(handle, FileDispositionInfo, &classic, sizeof classic) ? std::error_code{}
                                                                                               : last_error();
}

std::int64_t counted_size(HANDLE handle, const HandleFacts& facts, bool listed_as_link) {
    FILE_STANDARD_INFO standard{};
    if (listed_as_link || (facts.attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0 ||
        !GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard)) {
        return 0;
    }
    return standard.EndOfFile.QuadPart;
}

std::error_code mark_listed_entry(HANDLE folder, const std::wstring& folder_name, const Entry& entry,
                                  ScopedHandle& handle, std::int64_t& removed_bytes) {
    Opened opened = open_relative(folder, entry.name, ENTRY_ACCESS, 0);
    if (opened.error) {
        return opened.error;
    }
    handle = std::move(opened.handle);
    const auto facts = facts_of(handle.get());
    if (!facts) {
        return last_error();
    }
    if (!is_listed_entry(handle.get(), *facts, folder_name, entry)) {
        return std::make_error_code(std::errc::operation_canceled);
    }
    const bool listed_as_link = (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const bool link = listed_as_link || (facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (!link && (facts->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    const std::int64_t size = counted_size(handle.get(), *facts, link);
    const std::error_code marked = mark_for_deletion(handle.get());
    if (!marked) {
        removed_bytes += size;
    }
    return marked;
}

bool delete_in_place_of_folder(HANDLE folder, const std::wstring& folder_name, const std::wstring& name,
                               std::int64_t& removed_bytes) {
    const Opened other = open_relative(folder, name, ENTRY_ACCESS, FILE_NON_DIRECTORY_FILE);
    const auto other_facts = other.handle.valid() ? facts_of(other.handle.get()) : std::nullopt;
    const bool removable =
        other_facts && is_listed_entry(other.handle.get(), *other_facts, folder_name, {name, 0, 0});
    const std::int64_t size = removable ? counted_size(other.handle.get(), *other_facts, false) : 0;
    if (!removable || mark_for_deletion(other.handle.get())) {
        return !is_gone(other.error);
    }
    removed_bytes += size;
    return false;
}

}  // namespace sorvanta::win_removal
