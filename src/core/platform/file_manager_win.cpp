/*
 * Asks the shell to start Explorer with the item selected; the quotes keep a path with spaces or
 * commas in one piece.
 */
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "core/platform/file_manager.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

bool show_in_file_manager(const std::filesystem::path& path) {
    const std::wstring arguments = L"/select,\"" + plain_path(path).native() + L"\"";
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", L"explorer.exe", arguments.c_str(),
                                                                nullptr, SW_SHOWNORMAL));
    // ShellExecuteW signals success with a value above 32; smaller ones are error codes.
    return result > 32;
}

}  // namespace sorvanta
