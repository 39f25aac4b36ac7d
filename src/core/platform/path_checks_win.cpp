#include "core/platform/path_checks.h"

#include <windows.h>

#include <string>

#include "core/platform/win_long_path.h"

namespace sorvanta {

bool is_absolute_path(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    return path.is_absolute() || text.starts_with(L"\\\\?\\") || text.starts_with(L"\\\\.\\");
}

bool path_exists(const std::filesystem::path& path) {
    const std::wstring full = extended_path(path);
    if (full.empty()) {
        return true;
    }
    // Reads the entry itself: a link, even a dangling one, exists.
    if (GetFileAttributesW(full.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

}  // namespace sorvanta
