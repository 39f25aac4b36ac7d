#include <windows.h>

#include <shellapi.h>

#include <string>

#include "core/platform/recycle_bin.h"
#include "core/platform/remove_tree.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

namespace {

// The shell resolves every path it is given the Windows way, which drops trailing dots and
// spaces: "x." would send the neighbour "x" to the bin.
bool has_name_the_shell_would_change(const std::wstring& extended) {
    std::size_t end = extended_root_length(extended);
    do {
        end = extended.find(L'\\', end + 1);
        const wchar_t last = extended[(end == std::wstring::npos ? extended.size() : end) - 1];
        if (last == L'.' || last == L' ') {
            return true;
        }
    } while (end != std::wstring::npos);
    return false;
}

}  // namespace

bool move_to_recycle_bin(const std::filesystem::path& path) {
    if (!path_exists(path)) {
        return true;
    }
    const std::wstring extended = extended_path(path);
    if (extended.empty() || extended.size() <= extended_root_length(extended) + 1 ||
        has_name_the_shell_would_change(extended)) {
        return false;
    }
    // The shell takes the plain form ("C:\...", "\\server\share\..."), not the \\?\ one.
    std::wstring source = extended.starts_with(L"\\\\?\\UNC\\") ? L"\\\\" + extended.substr(8) : extended.substr(4);
    // It reads a list of paths, each ended by a NUL, the list ended by one more.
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
