#pragma once

#include <sys/stat.h>

#include <utility>

#include "core/platform/scoped_fd.h"

namespace sorvanta {

// The folder holding a walk's target, as the walk opened it. Held open, its inode cannot be freed
// and handed to another folder while a removal or the bin still compares against it.
class WalkedFolder {
public:
    WalkedFolder(ScopedFd fd, const struct stat& facts) : fd_(std::move(fd)), facts_(facts) {}

    // Whether the folder behind fd is this very folder, whatever path each was opened by.
    bool is(int fd) const {
        struct stat facts {};
        return ::fstat(fd, &facts) == 0 && facts.st_dev == facts_.st_dev && facts.st_ino == facts_.st_ino;
    }

private:
    ScopedFd fd_;
    struct stat facts_;
};

}  // namespace sorvanta
