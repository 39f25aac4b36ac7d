#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "core/platform/recycle_bin.h"
#include "core/platform/scoped_fd.h"
#include "core/platform/standard_folders.h"
#include "core/platform/walked_folder_posix.h"

namespace sorvanta {

namespace {

std::filesystem::path home_trash() {
    if (const auto data_home = folder_from_environment("XDG_DATA_HOME")) {
        return *data_home / "Trash";
    }
    if (const auto home = folder_from_environment("HOME")) {
        return *home / ".local" / "share" / "Trash";
    }
    return {};
}

// The trash info file records the original location as a URL path.
std::string url_encoded(const std::string& path) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 15];
        }
    }
    return encoded;
}

std::string deletion_date() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool make_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

// Trash folders other programs keep at the top of other file systems (".Trash-1000", ".Trash/1000"),
// and the Recycle Bin of a Windows drive the Windows catalogue looks at from here.
bool is_volume_trash_name(const std::filesystem::path& name) {
    const std::string& text = name.native();
    return text == ".Trash" || text.starts_with(".Trash-") || strcasecmp(text.c_str(), "$Recycle.Bin") == 0;
}

}  // namespace

bool lies_in_recycle_bin(const std::filesystem::path& path) {
    const std::filesystem::path trash = home_trash().lexically_normal();
    std::error_code error;
    for (std::filesystem::path place = path.lexically_normal(); !place.empty(); place = place.parent_path()) {
        if (is_volume_trash_name(place.filename()) ||
            (!trash.empty() && (place == trash || std::filesystem::equivalent(place, trash, error)))) {
            return true;
        }
        if (place == place.parent_path()) {
            break;
        }
    }
    return false;
}

RecycleResult move_to_recycle_bin(const std::filesystem::path& path, const WalkedFolder* walked_holder) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return !error || error == std::errc::no_such_file_or_directory ? RecycleResult::already_gone
                                                                        : RecycleResult::refused;
    }
    const std::filesystem::path trash = home_trash();
    std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    // "folder/" names the folder itself, as it does for every other call.
    if (!absolute.has_filename()) {
        absolute = absolute.parent_path();
    }
    if (error || !absolute.has_filename()) {
        return RecycleResult::refused;
    }
    if (trash.empty() || !make_folder(trash / "files") || !make_folder(trash / "info")) {
        return RecycleResult::bin_unusable;
    }
    ::chmod(trash.c_str(), 0700);

    // A holding folder swapped for a link would move an entry of wherever it points.
    ScopedFd holder(::open(absolute.parent_path().c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const int holder_error = errno;
    ScopedFd files(::open((trash / "files").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ScopedFd info(::open((trash / "info").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const std::string base = absolute.filename().native();
    struct stat holder_info {};
    struct stat files_info {};
    struct stat item_info {};
    if (!files.valid() || !info.valid() || ::fstat(files.get(), &files_info) != 0) {
        return RecycleResult::bin_unusable;
    }
    if (!holder.valid()) {
        return holder_error == ELOOP || holder_error == ENOTDIR ? RecycleResult::unsafe_path : RecycleResult::refused;
    }
    if (walked_holder && !walked_holder->is(holder.get())) {
        return RecycleResult::unsafe_path;
    }
    // The home Trash takes only what a rename can move: items on the home folder's filesystem.
    if (::fstat(holder.get(), &holder_info) != 0) {
        return RecycleResult::refused;
    }
    if (holder_info.st_dev != files_info.st_dev) {
        return RecycleResult::elsewhere;
    }
    if (::fstatat(holder.get(), base.c_str(), &item_info, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? RecycleResult::already_gone : RecycleResult::refused;
    }
    // A mount point below the holding folder is another filesystem too. A link is moved as the
    // link it is; what it points to stays.
    if (item_info.st_dev != files_info.st_dev) {
        return RecycleResult::elsewhere;
    }

    const std::string record = "[Trash Info]\nPath=" + url_encoded(absolute.native()) +
                               "\nDeletionDate=" + deletion_date() + "\n";
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "." + std::to_string(attempt);
        const std::string info_name = name + ".trashinfo";
        // Creating the info file exclusively reserves the name against other trashing programs.
        ScopedFd info_file(::openat(info.get(), info_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!info_file.valid()) {
            if (errno == EEXIST) {
                continue;
            }
            return RecycleResult::bin_unusable;
        }
        const bool written = ::write(info_file.get(), record.data(), record.size()) ==
                             static_cast<ssize_t>(record.size());
        if (written && ::renameat2(holder.get(), base.c_str(), files.get(), name.c_str(), RENAME_NOREPLACE) == 0) {
            return RecycleResult::recycled;
        }
        const int rename_error = errno;
        ::unlinkat(info.get(), info_name.c_str(), 0);
        if (written && rename_error == ENOENT) {
            return RecycleResult::already_gone;
        }
        if (!written) {
            return RecycleResult::bin_unusable;
        }
        if (rename_error == EXDEV) {
            return RecycleResult::elsewhere;
        }
        if (rename_error != EEXIST) {
            // Permission is needed on both sides of a rename: only the Trash's own is the bin's fault.
            const bool bin_writable = ::access((trash / "files").c_str(), W_OK | X_OK) == 0;
            return bin_writable ? RecycleResult::refused : RecycleResult::bin_unusable;
        }
    }
    return RecycleResult::refused;
}

}  // namespace sorvanta
