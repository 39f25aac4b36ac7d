#include "core/platform/remove_tree/handles_win.h"

#include <winternl.h>

namespace sorvanta::win_removal {

namespace {

constexpr NTSTATUS DELETE_PENDING = static_cast<NTSTATUS>(0xC0000056L);
constexpr ULONG OPEN_OPTIONS = FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_FOR_BACKUP_INTENT;

}  // namespace

std::error_code win_error(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

std::error_code last_error() { return win_error(GetLastError()); }

bool is_gone(const std::error_code& error) {
    return error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND;
}

Opened open_relative(HANDLE parent, const std::wstring& name, ACCESS_MASK access, ULONG options) {
    UNICODE_STRING unicode_name;
    unicode_name.Buffer = const_cast<PWSTR>(name.c_str());
    unicode_name.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    unicode_name.MaximumLength = unicode_name.Length;
    OBJECT_ATTRIBUTES attributes{};
    attributes.Length = sizeof attributes;
    attributes.RootDirectory = parent;
    attributes.ObjectName = &unicode_name;
    attributes.Attributes = OBJ_CASE_INSENSITIVE;
    IO_STATUS_BLOCK io{};
    HANDLE handle = nullptr;
    const NTSTATUS status = NtOpenFile(&handle, access, &attributes, &io, SHARE_ALL, options | OPEN_OPTIONS);
    if (status == DELETE_PENDING) {
        return {ScopedHandle{}, win_error(ERROR_FILE_NOT_FOUND)};
    }
    if (status < 0) {
        return {ScopedHandle{}, win_error(RtlNtStatusToDosError(status))};
    }
    return {ScopedHandle(handle), {}};
}

OpenedFolder open_folder(HANDLE parent, const std::wstring& name) {
    OpenedFolder folder{open_relative(parent, name, FOLDER_ACCESS, FILE_DIRECTORY_FILE), true};
    if (folder.opened.error.value() == ERROR_SHARING_VIOLATION) {
        folder.deletable = false;
        folder.opened =
            open_relative(parent, name, FOLDER_ACCESS & ~static_cast<ACCESS_MASK>(DELETE), FILE_DIRECTORY_FILE);
    }
    return folder;
}

std::optional<HandleFacts> facts_of(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) ||
        !GetFileInformationByHandle(handle, &info)) {
        return std::nullopt;
    }
    return HandleFacts{tag.FileAttributes, tag.ReparseTag,
                       {info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow}};
}

}  // namespace sorvanta::win_removal
