#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "core/utils/remove_tree.h"
#include "core/utils/scoped_fd.h"

namespace sorvanta {

namespace {

// Folders held open along the current branch; the ones above are closed and reopened through
// ".." when the walk climbs back, so a deep tree cannot exhaust the descriptor limit.
constexpr std::size_t OPEN_FOLDER_BUDGET = 64;

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::error_code last_error() { return {errno, std::generic_category()}; }

struct Entry {
    std::string name;
    unsigned char type = DT_UNKNOWN;
};

struct Frame {
    ScopedFd fd;
    FileIdentity identity;
    std::string name;
    std::vector<Entry> entries;
    std::size_t next = 0;
    bool kept = false;
};

struct FolderFacts {
    FileIdentity identity;
    bool mount_root = false;
};

std::optional<FolderFacts> facts_of(int fd) {
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO, &info) != 0) {
        return std::nullopt;
    }
    FolderFacts facts;
    facts.identity = {static_cast<std::uint64_t>(makedev(info.stx_dev_major, info.stx_dev_minor)), info.stx_ino};
    facts.mount_root = (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                       (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return facts;
}

// Adds the owner's write permission to the folder behind fd: on POSIX that is what stands
// between a read-only folder and the removal of its entries.
void add_owner_write(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        ::fchmod(fd, (info.st_mode & 07777) | S_IWUSR);
    }
}

// Same, for a folder that cannot be opened for listing; O_PATH with O_NOFOLLOW pins the entry
// itself, so a link put in its place is never followed.
void add_owner_write_at(int parent_fd, const std::string& name) {
    ScopedFd pinned(::openat(parent_fd, name.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
    if (pinned.valid()) {
        const std::string proc_path = "/proc/self/fd/" + std::to_string(pinned.get());
        struct stat info {};
        if (::fstat(pinned.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
            ::chmod(proc_path.c_str(), (info.st_mode & 07777) | S_IWUSR);
        }
    }
}

class PosixTreeRemover {
public:
    PosixTreeRemover(const std::filesystem::path& top, const ProtectedLocations& protected_locations,
                     const RetryHook& hook, bool split_top = true)
        : top_(top), protected_(protected_locations), hook_(hook), split_top_(split_top) {}

    RemovalResult run(int parent_fd, const std::string& name);

private:
    std::error_code ask_hook(RemovalStep step, const std::filesystem::path& path, std::error_code error,
                             const std::function<void()>& clear, const std::function<std::error_code()>& again);
    std::filesystem::path path_of(const std::string& leaf) const;
    bool list(Frame& frame);
    void delete_entry(Frame& frame, const Entry& entry);
    void enter(Frame& frame, const std::string& name);
    bool climb();
    void release_far_folders();
    void remove_subfolders_side_by_side(Frame& top);

    const std::filesystem::path& top_;
    const ProtectedLocations& protected_;
    const RetryHook& hook_;
    const bool split_top_;
    std::vector<Frame> frames_;
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
};

std::error_code PosixTreeRemover::ask_hook(RemovalStep step, const std::filesystem::path& path, std::error_code error,
                                           const std::function<void()>& clear,
                                           const std::function<std::error_code()>& again) {
    return ask_retry_hook(hook_, step, path, error, clear, again);
}

// frames_[0] holds the folder around the target and frames_[1] the target itself.
std::filesystem::path PosixTreeRemover::path_of(const std::string& leaf) const {
    if (frames_.size() <= 1) {
        return top_;
    }
    std::filesystem::path path = top_;
    for (std::size_t i = 2; i < frames_.size(); ++i) {
        path /= frames_[i].name;
    }
    return leaf.empty() ? path : path / leaf;
}

bool PosixTreeRemover::list(Frame& frame) {
    const auto read_all = [&]() -> std::error_code {
        frame.entries.clear();
        if (::lseek(frame.fd.get(), 0, SEEK_SET) != 0) {
            return last_error();
        }
        for (;;) {
            const ssize_t got = ::getdents64(frame.fd.get(), buffer_.data(), buffer_.size());
            if (got < 0) {
                return last_error();
            }
            if (got == 0) {
                return {};
            }
            for (ssize_t offset = 0; offset < got;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer_.data() + offset);
                offset += entry->d_reclen;
                const std::string_view entry_name(entry->d_name);
                if (entry_name != "." && entry_name != "..") {
                    frame.entries.push_back({std::string(entry_name), entry->d_type});
                }
            }
        }
    };
    std::error_code error = read_all();
    if (error) {
        error = ask_hook(RemovalStep::list_folder, path_of({}), error, [&] { add_owner_write(frame.fd.get()); },
                         read_all);
    }
    return !error;
}

void PosixTreeRemover::delete_entry(Frame& frame, const Entry& entry) {
    const auto unlink_entry = [&]() -> std::error_code {
        return ::unlinkat(frame.fd.get(), entry.name.c_str(), 0) == 0 ? std::error_code{} : last_error();
    };
    std::error_code error = unlink_entry();
    if (error == std::errc::is_a_directory) {
        enter(frame, entry.name);
        return;
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        error = ask_hook(RemovalStep::delete_entry, path_of(entry.name), error,
                         [&] { add_owner_write(frame.fd.get()); }, unlink_entry);
        if (error == std::errc::is_a_directory) {
            enter(frame, entry.name);
        } else if (error && error != std::errc::no_such_file_or_directory) {
            frame.kept = true;
        }
    }
}

void PosixTreeRemover::enter(Frame& frame, const std::string& name) {
    ScopedFd fd;
    const auto open_folder = [&]() -> std::error_code {
        fd.reset(::openat(frame.fd.get(), name.c_str(), FOLDER_FLAGS));
        return fd.valid() ? std::error_code{} : last_error();
    };
    std::error_code error = open_folder();
    if (error == std::errc::too_many_symbolic_link_levels || error == std::errc::not_a_directory) {
        // No longer a folder (a link or file was put in its place): remove that entry as it is.
        if (::unlinkat(frame.fd.get(), name.c_str(), 0) != 0 && errno != ENOENT) {
            frame.kept = true;
        }
        return;
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        error = ask_hook(RemovalStep::list_folder, path_of(name), error,
                         [&] { add_owner_write_at(frame.fd.get(), name); }, open_folder);
    }
    if (error) {
        frame.kept = frame.kept || error != std::errc::no_such_file_or_directory;
        return;
    }
    const auto facts = facts_of(fd.get());
    // Another filesystem mounted inside the target is not entered: it is not part of the target.
    if (!facts || facts->mount_root || facts->identity.volume != frame.identity.volume ||
        protected_.covers(facts->identity)) {
        frame.kept = true;
        return;
    }
    Frame child;
    child.fd = std::move(fd);
    child.identity = facts->identity;
    child.name = name;
    frames_.push_back(std::move(child));
    release_far_folders();
    if (!list(frames_.back())) {
        frames_.back().kept = true;
    }
}

// Removing is bound by the kernel's work per entry, so the folders right under the target are
// shared between this thread and one helper. Each is removed as a target of its own, with the
// same link, mount and identity checks; the retry hook is never called by both at once.
void PosixTreeRemover::remove_subfolders_side_by_side(Frame& top) {
    std::vector<std::string> folders;
    std::vector<Entry> rest;
    for (Entry& entry : top.entries) {
        if (entry.type == DT_DIR) {
            folders.push_back(std::move(entry.name));
        } else {
            rest.push_back(std::move(entry));
        }
    }
    top.entries = std::move(rest);
    if (folders.size() < 2) {
        for (std::string& name : folders) {
            top.entries.push_back({std::move(name), DT_DIR});
        }
        return;
    }
    std::mutex hook_mutex;
    const RetryHook serialized = hook_ ? RetryHook([&](const FailedStep& step) {
        const std::lock_guard lock(hook_mutex);
        hook_(step);
    })
                                       : RetryHook{};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> kept{false};
    const int top_fd = top.fd.get();
    const auto work = [&] {
        for (std::size_t i = next++; i < folders.size(); i = next++) {
            const std::filesystem::path sub_path = top_ / folders[i];
            const RemovalResult result =
                PosixTreeRemover(sub_path, protected_, serialized, false).run(top_fd, folders[i]);
            if (result.outcome == RemovalOutcome::top_is_link) {
                // A link put in the folder's place since the listing goes as a link.
                if (::unlinkat(top_fd, folders[i].c_str(), 0) != 0 && errno != ENOENT) {
                    kept = true;
                }
            } else if (result.outcome != RemovalOutcome::removed) {
                kept = true;
            }
        }
    };
    {
        const std::jthread helper(work);
        work();
    }
    if (kept) {
        top.kept = true;
    }
}

void PosixTreeRemover::release_far_folders() {
    if (frames_.size() > OPEN_FOLDER_BUDGET) {
        frames_[frames_.size() - 1 - OPEN_FOLDER_BUDGET].fd.reset();
    }
}

// Leaves the innermost folder, now emptied as far as possible, and removes it from its parent.
// False when the parent could not be found again by identity: the tree was moved meanwhile.
bool PosixTreeRemover::climb() {
    Frame& child = frames_.back();
    Frame& parent = frames_[frames_.size() - 2];
    if (!parent.fd.valid()) {
        ScopedFd reopened(::openat(child.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const auto facts = reopened.valid() ? facts_of(reopened.get()) : std::nullopt;
        if (!facts || facts->identity != parent.identity) {
            return false;
        }
        parent.fd = std::move(reopened);
    }
    const bool kept = child.kept;
    const std::string name = std::move(child.name);
    frames_.pop_back();
    if (kept) {
        parent.kept = true;
        return true;
    }
    const auto remove_folder = [&]() -> std::error_code {
        return ::unlinkat(parent.fd.get(), name.c_str(), AT_REMOVEDIR) == 0 ? std::error_code{} : last_error();
    };
    std::error_code error = remove_folder();
    if (error && error != std::errc::no_such_file_or_directory) {
        const bool parent_is_outside = frames_.size() == 1;
        error = ask_hook(RemovalStep::remove_folder, path_of(name), error,
                         [&] {
                             if (!parent_is_outside) {
                                 add_owner_write(parent.fd.get());
                             }
                         },
                         remove_folder);
        if (error && error != std::errc::no_such_file_or_directory) {
            parent.kept = true;
        }
    }
    return true;
}

RemovalResult PosixTreeRemover::run(int parent_fd, const std::string& name) {
    struct stat parent_info {};
    if (::fstat(parent_fd, &parent_info) != 0) {
        return {RemovalOutcome::failed, last_error()};
    }
    // The top folder lives in a folder outside the target: only its own entry is ever changed.
    Frame holder;
    holder.fd = ScopedFd(::dup(parent_fd));
    holder.identity = {static_cast<std::uint64_t>(parent_info.st_dev), static_cast<std::uint64_t>(parent_info.st_ino)};
    if (!holder.fd.valid()) {
        return {RemovalOutcome::failed, last_error()};
    }

    ScopedFd top_fd(::openat(parent_fd, name.c_str(), FOLDER_FLAGS));
    if (!top_fd.valid()) {
        const std::error_code error = last_error();
        if (error == std::errc::no_such_file_or_directory) {
            return {RemovalOutcome::removed, {}};
        }
        if (error == std::errc::too_many_symbolic_link_levels || error == std::errc::not_a_directory) {
            return {RemovalOutcome::top_is_link, error};
        }
        return {RemovalOutcome::incomplete, error};
    }
    const auto facts = facts_of(top_fd.get());
    if (!facts) {
        return {RemovalOutcome::failed, last_error()};
    }
    if (facts->mount_root || facts->identity.volume != holder.identity.volume || protected_.covers(facts->identity)) {
        return {RemovalOutcome::protected_location, {}};
    }

    frames_.push_back(std::move(holder));
    Frame top;
    top.fd = std::move(top_fd);
    top.identity = facts->identity;
    top.name = name;
    frames_.push_back(std::move(top));
    if (!list(frames_.back())) {
        frames_.back().kept = true;
    }
    if (split_top_) {
        remove_subfolders_side_by_side(frames_.back());
    }
    while (frames_.size() > 1) {
        Frame& frame = frames_.back();
        if (frame.next < frame.entries.size()) {
            const Entry entry = std::move(frame.entries[frame.next++]);
            if (entry.type == DT_DIR) {
                enter(frame, entry.name);
            } else {
                delete_entry(frame, entry);
            }
            continue;
        }
        if (!climb()) {
            return {RemovalOutcome::incomplete, std::make_error_code(std::errc::operation_canceled)};
        }
    }
    return {frames_.front().kept ? RemovalOutcome::incomplete : RemovalOutcome::removed, {}};
}

}  // namespace

RemovalResult remove_tree(const std::filesystem::path& path, const ProtectedLocations& protected_locations,
                          const RetryHook& retry_hook) {
    if (!is_absolute_path(path)) {
        return {RemovalOutcome::failed, std::make_error_code(std::errc::invalid_argument)};
    }
    std::string text = path.native();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    const auto slash = text.rfind('/');
    const std::string name = text.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        if (text == "/" || protected_locations.guards(path)) {
            return {RemovalOutcome::protected_location, {}};
        }
        return {RemovalOutcome::failed, std::make_error_code(std::errc::invalid_argument)};
    }
    const std::string parent = slash == 0 ? std::string("/") : text.substr(0, slash);
    ScopedFd parent_fd(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!parent_fd.valid()) {
        const std::error_code error = last_error();
        if (error == std::errc::no_such_file_or_directory) {
            return {RemovalOutcome::removed, {}};
        }
        return {RemovalOutcome::failed, error};
    }

    struct stat info {};
    if (::fstatat(parent_fd.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        const std::error_code error = last_error();
        if (error == std::errc::no_such_file_or_directory) {
            return {RemovalOutcome::removed, {}};
        }
        return {RemovalOutcome::failed, error};
    }
    if (S_ISLNK(info.st_mode)) {
        return {RemovalOutcome::top_is_link, {}};
    }
    if (S_ISDIR(info.st_mode)) {
        return PosixTreeRemover(std::filesystem::path(text), protected_locations, retry_hook).run(parent_fd.get(), name);
    }

    const auto unlink_top = [&]() -> std::error_code {
        return ::unlinkat(parent_fd.get(), name.c_str(), 0) == 0 ? std::error_code{} : last_error();
    };
    std::error_code error = unlink_top();
    if (error == std::errc::is_a_directory) {
        // Swapped for a folder since it was examined: treat it as one, from the start.
        return PosixTreeRemover(std::filesystem::path(text), protected_locations, retry_hook).run(parent_fd.get(), name);
    }
    if (error && error != std::errc::no_such_file_or_directory && retry_hook) {
        // The folder holding a file target lies outside the target, so nothing is cleared there.
        std::optional<std::error_code> retried;
        retry_hook(FailedStep{RemovalStep::delete_entry, path, error, [] {}, [&] {
                                  retried = unlink_top();
                                  return *retried;
                              }});
        error = retried.value_or(error);
    }
    return {error && error != std::errc::no_such_file_or_directory ? RemovalOutcome::incomplete
                                                                   : RemovalOutcome::removed,
            error};
}

bool is_absolute_path(const std::filesystem::path& path) { return path.is_absolute(); }

bool path_exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

}  // namespace sorvanta
