#include <windows.h>

#include <shellapi.h>

#include <string>

#include "core/utils/recycle_bin.h"

namespace sorvanta {

bool move_to_recycle_bin(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return !error || error == std::errc::no_such_file_or_directory;
    }
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return false;
    }
    // The shell reads a list of paths, each ended by a NUL, the list ended by one more.
    std::wstring source = absolute.native();
    source.push_back(L'\0');
    source.push_back(L'\0');

    SHFILEOPSTRUCTW operation{};
    operation.hwnd = nullptr;
    operation.wFunc = FO_DELETE;
    operation.pFrom = source.c_str();
    operation.pTo = nullptr;
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT;
    operation.hNameMappings = nullptr;
    operation.lpszProgressTitle = nullptr;
    return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

}  // namespace sorvanta
