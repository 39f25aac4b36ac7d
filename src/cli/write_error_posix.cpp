#include <cerrno>
#include <system_error>

#include "cli/write_error.h"

namespace sorvanta::cli {

void clear_write_error() { errno = 0; }

std::string write_error_text() {
    const int error = errno;
    return error == 0 ? std::string() : std::generic_category().message(error);
}

}  // namespace sorvanta::cli
