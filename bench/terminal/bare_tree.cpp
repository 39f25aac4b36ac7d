// bare_tree walk <folder> [threads]     the sizes of the regular files below folder
// bare_tree remove <folder> [threads]   removes folder and everything below it, counting the bytes removed
// The least a program can do to measure or remove a tree on this machine, on every core (or on as
// many threads as given: a cold disk answers faster with more requests in flight than cores): one
// listing per folder, one fstatat per file (the size), one unlinkat per entry, no safety check of
// any kind. run_terminal_bench.sh runs it beside the real program as the floor of each phase, so
// the program's numbers read against what the machine allows, not only against du and rm -rf.
// Prints "bytes <n> files <n>".
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/platform/scoped_fd.h"

namespace {

using sorvanta::ScopedFd;

// A folder whose descriptor its subfolders are opened from. For a removal it also counts what is
// left to finish in it (itself, then each subfolder); the one who finishes the last removes it.
struct Folder {
    ScopedFd fd;
    std::shared_ptr<Folder> parent;
    std::string name;
    std::atomic<std::size_t> unfinished{1};
};

struct Pending {
    std::shared_ptr<Folder> parent;
    std::string name;
};

class BareTree {
public:
    BareTree(std::string top, bool remove) : remove_(remove) { pending_.push_back({nullptr, std::move(top)}); }

    void run(unsigned threads) {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < threads; ++i) {
            helpers.emplace_back([this] { work(); });
        }
        work();
    }

    std::int64_t bytes() const { return bytes_; }
    std::int64_t files() const { return files_; }

private:
    void work() {
        std::vector<char> buffer(64 * 1024);
        std::vector<Pending> found;
        std::int64_t bytes = 0;
        std::int64_t files = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (pending_.empty()) {
                if (busy_ == 0) {
                    break;
                }
                changed_.wait(lock, [this] { return !pending_.empty() || busy_ == 0; });
                continue;
            }
            Pending next = std::move(pending_.back());
            pending_.pop_back();
            ++busy_;
            lock.unlock();
            auto folder = std::make_shared<Folder>();
            folder->fd.reset(::openat(next.parent ? next.parent->fd.get() : AT_FDCWD, next.name.c_str(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            folder->parent = std::move(next.parent);
            folder->name = std::move(next.name);
            list(folder, buffer, found, bytes, files);
            folder->unfinished += found.size();
            lock.lock();
            --busy_;
            for (Pending& subfolder : found) {
                pending_.push_back(std::move(subfolder));
            }
            found.clear();
            changed_.notify_all();
            lock.unlock();
            finish(std::move(folder));
            lock.lock();
        }
        bytes_ += bytes;
        files_ += files;
    }

    void list(const std::shared_ptr<Folder>& folder, std::vector<char>& buffer, std::vector<Pending>& found,
              std::int64_t& bytes, std::int64_t& files) const {
        const int fd = folder->fd.get();
        if (fd < 0) {
            return;
        }
        for (;;) {
            const ssize_t length = ::getdents64(fd, buffer.data(), buffer.size());
            if (length <= 0) {
                return;
            }
            for (ssize_t offset = 0; offset < length;) {
                dirent64 entry;
                std::memcpy(&entry, buffer.data() + offset, offsetof(dirent64, d_name));
                const char* name = buffer.data() + offset + offsetof(dirent64, d_name);
                offset += entry.d_reclen;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
                    continue;
                }
                if (entry.d_type == DT_DIR) {
                    found.push_back({folder, name});
                    continue;
                }
                struct stat status {};
                if (::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
                    if (remove_ && ::unlinkat(fd, name, 0) != 0) {
                        continue;
                    }
                    bytes += status.st_size;
                    files += 1;
                } else if (remove_) {
                    ::unlinkat(fd, name, 0);
                }
            }
        }
    }

    // Drops one unfinished part of folder; the last one out closes it and, for a removal, removes
    // it from its parent, which may then be finished in turn.
    void finish(std::shared_ptr<Folder> folder) const {
        while (folder && --folder->unfinished == 0) {
            folder->fd.reset();
            std::shared_ptr<Folder> parent = std::move(folder->parent);
            if (remove_) {
                ::unlinkat(parent ? parent->fd.get() : AT_FDCWD, folder->name.c_str(), AT_REMOVEDIR);
            }
            folder = std::move(parent);
        }
    }

    const bool remove_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Pending> pending_;
    int busy_ = 0;
    std::atomic<std::int64_t> bytes_{0};
    std::atomic<std::int64_t> files_{0};
};

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 || argc == 4 ? argv[1] : "";
    const long threads = argc == 4 ? std::strtol(argv[3], nullptr, 10)
                                   : static_cast<long>(std::max(1U, std::thread::hardware_concurrency()));
    if ((mode != "walk" && mode != "remove") || threads < 1 || threads > 1024) {
        std::fprintf(stderr, "usage: %s walk|remove <folder> [threads]\n", argv[0]);
        return 2;
    }
    BareTree tree(argv[2], mode == "remove");
    tree.run(static_cast<unsigned>(threads));
    std::printf("bytes %" PRId64 " files %" PRId64 "\n", tree.bytes(), tree.files());
    return 0;
}
