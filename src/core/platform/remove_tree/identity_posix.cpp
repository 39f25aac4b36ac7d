#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "core/platform/remove_tree/parts_posix.h"

namespace sorvanta::tree_removal {

std::error_code last_error() { return {errno, std::generic_category()}; }

bool out_of_descriptors(const std::error_code& error) {
    return error == std::errc::too_many_files_open || error == std::errc::too_many_files_open_in_system;
}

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

bool belongs_to_target(const FolderFacts& facts, const FileIdentity& holder,
                       const ProtectedLocations& protected_locations) {
    return !facts.mount_root && facts.identity.volume == holder.volume && !protected_locations.covers(facts.identity);
}

std::optional<RemovalResult> open_top(int parent_fd, const std::string& name,
                                      const ProtectedLocations& protected_locations, Frame& holder, Frame& top,
                                      const std::optional<FileIdentity>& parent_identity) {
    if (parent_identity) {
        holder.identity = *parent_identity;
    } else {
        struct stat parent_info {};
        if (::fstat(parent_fd, &parent_info) != 0) {
            return RemovalResult{RemovalOutcome::failed, last_error()};
        }
        holder.identity = {static_cast<std::uint64_t>(parent_info.st_dev),
                           static_cast<std::uint64_t>(parent_info.st_ino)};
    }
    // The top folder lives in a folder outside the target: only its own entry is ever changed.
    holder.fd = ScopedFd(::dup(parent_fd));
    if (!holder.fd.valid()) {
        return RemovalResult{RemovalOutcome::failed, last_error()};
    }

    ScopedFd top_fd(::openat(parent_fd, name.c_str(), FOLDER_FLAGS));
    if (!top_fd.valid()) {
        const std::error_code error = last_error();
        if (error == std::errc::no_such_file_or_directory) {
            return RemovalResult{RemovalOutcome::removed, {}};
        }
        if (error == std::errc::too_many_symbolic_link_levels || error == std::errc::not_a_directory) {
            return RemovalResult{RemovalOutcome::top_is_link, error};
        }
        return RemovalResult{RemovalOutcome::incomplete, error};
    }
    const auto facts = facts_of(top_fd.get());
    if (!facts) {
        return RemovalResult{RemovalOutcome::failed, last_error()};
    }
    if (!belongs_to_target(*facts, holder.identity, protected_locations)) {
        return RemovalResult{RemovalOutcome::protected_location, {}};
    }
    top.fd = std::move(top_fd);
    top.identity = facts->identity;
    top.name = name;
    return std::nullopt;
}

std::error_code open_folder_at(int parent_fd, const std::string& name, ScopedFd& fd) {
    fd.reset(::openat(parent_fd, name.c_str(), FOLDER_FLAGS));
    return fd.valid() ? std::error_code{} : last_error();
}

std::error_code read_entries(int fd, std::span<char> buffer, std::vector<Entry>& entries) {
    entries.clear();
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return last_error();
    }
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
        if (got < 0) {
            return last_error();
        }
        if (got == 0) {
            return {};
        }
        for (ssize_t offset = 0; offset < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer.data() + offset);
            offset += entry->d_reclen;
            const std::string_view entry_name(entry->d_name);
            if (entry_name != "." && entry_name != "..") {
                entries.push_back({std::string(entry_name), entry->d_type});
            }
        }
    }
}

void add_owner_write(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        ::fchmod(fd, (info.st_mode & 07777) | S_IWUSR);
    }
}

// O_PATH with O_NOFOLLOW pins the entry itself, so a link put in its place is never followed.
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

}  // namespace sorvanta::tree_removal
