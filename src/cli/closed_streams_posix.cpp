#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "cli/closed_streams.h"

namespace sorvanta::cli {

void stand_in_for_closed_streams() {
    // The null device opened the wrong way round: writes to a read-only standard output and reads
    // from a write-only standard input fail (EBADF) instead of vanishing. open() takes the lowest
    // free number, and the streams are filled in order, so each lands on its own number. The stand-in
    // stays open for the life of the process, like the streams it stands in for.
    for (const int stream : std::array{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            [[maybe_unused]] const int stand_in =
                ::open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        }
    }
}

}  // namespace sorvanta::cli
