#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/platform/file_head.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta {

std::string read_file_head(const std::filesystem::path& path, std::size_t max_bytes) {
    // O_NONBLOCK: a pipe put where a file was listed must not hold the scan.
    const ScopedFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    std::string head(max_bytes, '\0');
    const ssize_t got = ::read(fd.get(), head.data(), head.size());
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return head;
}

}  // namespace sorvanta
