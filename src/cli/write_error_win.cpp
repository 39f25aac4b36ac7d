#include <windows.h>

#include <cerrno>
#include <system_error>

#include "cli/write_error.h"

namespace sorvanta::cli {

void clear_write_error() {
    errno = 0;
    SetLastError(ERROR_SUCCESS);
}

std::string write_error_text() {
    const int error = errno;
    const DWORD system_error = GetLastError();
    if (system_error == ERROR_SUCCESS) {
        return error == 0 ? std::string() : std::generic_category().message(error);
    }
    // Windows' messages end in a full stop and a line break; the reason ends a line of ours.
    std::string text = std::system_category().message(static_cast<int>(system_error));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace sorvanta::cli
