#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <system_error>
#include <vector>

#include "core/platform/remove_tree.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta {

namespace {

// Folders held open along the current branch; the ones above are closed and reopened through
// ".." when the walk climbs back, so a deep tree cannot exhaust the descriptor limit. When the
// process runs out of descriptors anyway (a low limit, other threads), the budget shrinks down
// to the one folder in hand: lack of descriptors slows a removal, it never stops one.
constexpr std::size_t OPEN_FOLDER_BUDGET = 64;

bool out_of_descriptors(const std::error_code& error) {
    return error == std::errc::too_many_files_open || error == std::errc::too_many_files_open_in_system;
}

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

struct RemoverOptions {
    // Share the folders right under the top with a helper thread.
    bool split_top = true;
    // Empty the top folder but leave it in place.
    bool keep_top = false;
    // The folder holding the top belongs to the target too (a helper's share of the target), so
    // its read-only state may be cleared like any other folder of the target.
    bool holder_in_target = false;
};

class PosixTreeRemover {
public:
    PosixTreeRemover(const std::filesystem::path& top, const ProtectedLocations& protected_locations,
                     const RetryHook& hook, RemoverOptions options)
        : top_(top), protected_(protected_locations), hook_(hook), options_(options) {}

    RemovalResult run(int parent_fd, const std::string& name);

private:
    std::error_code ask_hook(RemovalStep step, const std::filesystem::path& path, std::error_code error,
                             const std::function<void()>& clear, const std::function<std::error_code()>& again);
    std::filesystem::path path_of(const std::string& leaf) const;
    bool list(Frame& frame);
    void delete_entry(Frame& frame, const Entry& entry);
    void enter(Frame& frame, const std::string& name);
    bool climb();
    bool reopen_parent(Frame& parent, const Frame& child);
    void release_far_folders();
    bool release_for_descriptor();
    void remove_subfolders_side_by_side(Frame& top);

    const std::filesystem::path& top_;
    const ProtectedLocations& protected_;
    const RetryHook& hook_;
    const RemoverOptions options_;
    std::size_t open_budget_ = OPEN_FOLDER_BUDGET;
    std::int64_t removed_bytes_ = 0;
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
    // A folder removed by someone else meanwhile lists as ENOENT: nothing is left to do in it.
    if (error && error != std::errc::no_such_file_or_directory) {
        error = ask_hook(RemovalStep::list_folder, path_of({}), error, [&] { add_owner_write(frame.fd.get()); },
                         read_all);
    }
    if (error == std::errc::no_such_file_or_directory) {
        frame.entries.clear();
        return true;
    }
    return !error;
}

void PosixTreeRemover::delete_entry(Frame& frame, const Entry& entry) {
    // Only regular files count, as in the measurement; the size is read just before the unlink.
    const auto unlink_entry = [&]() -> std::error_code {
        struct stat info {};
        const bool counted = (entry.type == DT_REG || entry.type == DT_UNKNOWN) &&
                             ::fstatat(frame.fd.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                             S_ISREG(info.st_mode);
        if (::unlinkat(frame.fd.get(), entry.name.c_str(), 0) != 0) {
            return last_error();
        }
        if (counted) {
            removed_bytes_ += info.st_size;
        }
        return {};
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
    while (out_of_descriptors(error) && release_for_descriptor()) {
        error = open_folder();
    }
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
    if (const FolderOpenedHook hook = folder_opened_hook()) {
        hook(path_of({}));
    }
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
    // Under a low descriptor limit two walkers would take each other's descriptors away.
    struct rlimit limit {};
    const bool few_descriptors = ::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 4 * OPEN_FOLDER_BUDGET;
    if (folders.size() < 2 || few_descriptors) {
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
    std::atomic<std::int64_t> removed{0};
    const int top_fd = top.fd.get();
    const RemoverOptions share{.split_top = false, .keep_top = false, .holder_in_target = true};
    const auto work = [&] {
        for (std::size_t i = next++; i < folders.size(); i = next++) {
            const std::filesystem::path sub_path = top_ / folders[i];
            const RemovalResult result = PosixTreeRemover(sub_path, protected_, serialized, share).run(top_fd, folders[i]);
            removed += result.removed_bytes;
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
    // Whatever goes wrong on the helper stays there: its folders count as kept and the calling
    // thread takes over the rest of the list.
    const auto helper_work = [&] {
        try {
            work();
        } catch (...) {
            kept = true;
        }
    };
    {
        std::optional<std::jthread> helper;
        try {
            helper.emplace(helper_work);
        } catch (const std::system_error&) {
            // No thread to be had (a process limit): this thread does it all.
        }
        work();
    }
    removed_bytes_ += removed;
    if (kept) {
        top.kept = true;
    }
}

void PosixTreeRemover::release_far_folders() {
    if (frames_.size() > open_budget_) {
        frames_[frames_.size() - 1 - open_budget_].fd.reset();
    }
}

// Closes the open folder farthest from the one in hand and shrinks the budget to match; false
// when only the folder in hand is left open.
bool PosixTreeRemover::release_for_descriptor() {
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
        if (frames_[i].fd.valid()) {
            frames_[i].fd.reset();
            std::size_t open = 0;
            for (const Frame& frame : frames_) {
                open += frame.fd.valid() ? 1 : 0;
            }
            open_budget_ = std::max<std::size_t>(1, open);
            return true;
        }
    }
    return false;
}

// Finds the parent again through the child's "..", and only if it is still the same folder.
bool PosixTreeRemover::reopen_parent(Frame& parent, const Frame& child) {
    ScopedFd reopened;
    for (;;) {
        reopened.reset(::openat(child.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (reopened.valid() || !out_of_descriptors(last_error()) || !release_for_descriptor()) {
            break;
        }
    }
    const auto facts = reopened.valid() ? facts_of(reopened.get()) : std::nullopt;
    if (!facts || facts->identity != parent.identity) {
        return false;
    }
    parent.fd = std::move(reopened);
    return true;
}

// Leaves the innermost folder, now emptied as far as possible, and removes it from its parent.
// False when the parent could not be found again by identity: the tree was moved meanwhile.
bool PosixTreeRemover::climb() {
    Frame& child = frames_.back();
    Frame& parent = frames_[frames_.size() - 2];
    if (!parent.fd.valid() && !reopen_parent(parent, child)) {
        return false;
    }
    const bool kept = child.kept;
    const std::string name = std::move(child.name);
    frames_.pop_back();
    if (kept) {
        parent.kept = true;
        return true;
    }
    if (frames_.size() == 1 && options_.keep_top) {
        return true;
    }
    const auto remove_folder = [&]() -> std::error_code {
        return ::unlinkat(parent.fd.get(), name.c_str(), AT_REMOVEDIR) == 0 ? std::error_code{} : last_error();
    };
    std::error_code error = remove_folder();
    if (error && error != std::errc::no_such_file_or_directory) {
        const bool parent_is_outside = frames_.size() == 1 && !options_.holder_in_target;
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
    if (options_.split_top) {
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
            return {RemovalOutcome::incomplete, std::make_error_code(std::errc::operation_canceled), removed_bytes_};
        }
    }
    return {frames_.front().kept ? RemovalOutcome::incomplete : RemovalOutcome::removed, {}, removed_bytes_};
}

}  // namespace

RemovalResult remove_tree(const std::filesystem::path& path, const ProtectedLocations& protected_locations,
                          const RetryHook& retry_hook, TopFolder top) {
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
    const RemoverOptions options{.split_top = true, .keep_top = top == TopFolder::keep, .holder_in_target = false};
    if (S_ISDIR(info.st_mode)) {
        return PosixTreeRemover(std::filesystem::path(text), protected_locations, retry_hook, options)
            .run(parent_fd.get(), name);
    }

    std::int64_t removed_bytes = 0;
    const auto unlink_top = [&]() -> std::error_code {
        struct stat now {};
        const bool counted =
            ::fstatat(parent_fd.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode);
        if (::unlinkat(parent_fd.get(), name.c_str(), 0) != 0) {
            return last_error();
        }
        removed_bytes = counted ? now.st_size : 0;
        return {};
    };
    std::error_code error = unlink_top();
    if (error == std::errc::is_a_directory) {
        // Swapped for a folder since it was examined: treat it as one, from the start.
        return PosixTreeRemover(std::filesystem::path(text), protected_locations, retry_hook, options)
            .run(parent_fd.get(), name);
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
            error, removed_bytes};
}

bool is_absolute_path(const std::filesystem::path& path) { return path.is_absolute(); }

bool path_exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::fstatat(AT_FDCWD, path.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

}  // namespace sorvanta
