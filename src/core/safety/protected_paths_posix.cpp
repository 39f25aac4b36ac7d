#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "core/safety/protected_paths.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta {

namespace {

FileIdentity identity_from(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<std::filesystem::path> account_home() {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(found->pw_dir);
}

// Every account's home: one user's cleaner has no business in another user's files.
std::vector<std::filesystem::path> account_homes() {
    // The account database is read through one shared cursor, so scans on several threads take turns.
    static std::mutex cursor;
    const std::lock_guard lock(cursor);
    std::vector<std::filesystem::path> homes;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    ::setpwent();
    while (::getpwent_r(&entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        if (found->pw_dir != nullptr && found->pw_dir[0] == '/') {
            homes.emplace_back(found->pw_dir);
        }
    }
    ::endpwent();
    return homes;
}

}  // namespace

std::vector<FileIdentity> identities_up_to_root(const std::filesystem::path& folder) {
    std::vector<FileIdentity> chain;
    // O_PATH opens even folders the user may not list; ".." is climbed by handle, so the chain is
    // the real one whatever the spelling of the path.
    ScopedFd current(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!current.valid() || ::fstat(current.get(), &info) != 0) {
        return chain;
    }
    chain.push_back(identity_from(info));
    for (int depth = 0; depth < 4096; ++depth) {
        ScopedFd parent(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.valid() || ::fstat(parent.get(), &info) != 0) {
            break;
        }
        const FileIdentity identity = identity_from(info);
        if (identity == chain.back()) {
            break;
        }
        chain.push_back(identity);
        current = std::move(parent);
    }
    return chain;
}

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return identity_from(info);
}

bool is_filesystem_root(const std::filesystem::path& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_INO, &info) == 0 &&
        (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    struct stat self {};
    struct stat parent {};
    if (::stat(path.c_str(), &self) != 0 || ::stat((path / "..").c_str(), &parent) != 0) {
        return false;
    }
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

std::vector<std::filesystem::path> system_protected_folders() {
    std::vector<std::filesystem::path> folders{"/"};
    if (const auto home = account_home()) {
        folders.push_back(*home);
    }
    for (auto& home : account_homes()) {
        folders.push_back(std::move(home));
    }
    add_environment_folders(folders, {"HOME", "USERPROFILE"});
    return folders;
}

std::vector<std::filesystem::path> system_trees() {
    return {"/bin", "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64", "/libx32", "/opt",
            "/proc", "/run", "/sbin", "/snap", "/srv", "/sys", "/usr", "/var/lib"};
}

std::vector<std::filesystem::path> system_tree_exceptions() { return {}; }

// Linux keeps no registry of the user's folders beyond the profile's own names.
std::vector<std::filesystem::path> system_user_folders() { return {}; }

SystemProfile system_profile_folders() { return {}; }

std::vector<std::filesystem::path> system_personal_folders() { return {}; }

std::optional<std::filesystem::path> real_name_of(const std::filesystem::path& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        return std::nullopt;
    }
    return std::filesystem::path(real.get()).filename();
}

}  // namespace sorvanta
