/*
 * Removes the file or folder tree at a path on POSIX. The path is split into parent and name, the
 * parent is opened once, and the target is then reached by name through that descriptor, so
 * swapping a folder higher up cannot redirect the later steps. The check against the walked folder
 * comes before the target is examined. A folder is handed to PosixTreeRemover; anything else
 * except a link is unlinked here, with the retry hook asked once on failure.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "core/platform/remove_tree/parts_posix.h"
#include "core/platform/scoped_fd.h"
#include "core/platform/walked_folder_posix.h"

namespace sorvanta {

using tree_removal::last_error;
using tree_removal::PosixTreeRemover;
using tree_removal::RemoverOptions;

RemovalResult remove_tree(const std::filesystem::path& path, const ProtectedLocations& protected_locations,
                          const RetryHook& retry_hook, TopFolder top, const SpareEntry& spare,
                          const KeepEntry& keep, const WalkedFolder* walked_holder) {
    if (!is_absolute_path(path)) {
        return {RemovalOutcome::failed, std::make_error_code(std::errc::invalid_argument)};
    }
    std::string text = path.native();
    // Without this the last name would be empty: "/a/b//" becomes "/a/b", which gives parent "/a"
    // and name "b". The size check keeps "/" itself.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    const auto slash = text.rfind('/');
    const std::string name = text.substr(slash + 1);
    // "/" ends up here with an empty name. "." and ".." name no entry of their own in the parent,
    // so they are refused whether or not the location is protected.
    if (name.empty() || name == "." || name == "..") {
        if (text == "/" || protected_locations.guards(path)) {
            return {RemovalOutcome::protected_location, {}};
        }
        return {RemovalOutcome::failed, std::make_error_code(std::errc::invalid_argument)};
    }
    // For "/a" the slash is at 0 and the cut would leave an empty parent, so the root is named
    // outright.
    const std::string parent = slash == 0 ? std::string("/") : text.substr(0, slash);
    // O_PATH needs no read permission on the parent, and the descriptor still serves as the base
    // for the calls below.
    ScopedFd parent_fd(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!parent_fd.valid()) {
        const std::error_code error = last_error();
        if (error == std::errc::no_such_file_or_directory) {
            return {RemovalOutcome::removed, {}};
        }
        return {RemovalOutcome::failed, error};
    }
    if (walked_holder && !walked_holder->is(parent_fd.get())) {
        return {RemovalOutcome::holder_swapped, {}};
    }

    struct stat info {};
    // Without AT_SYMLINK_NOFOLLOW a link would be described as its target and the link test below
    // could never match.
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
    // A filtered removal asks about every entry, which the side-by-side share of the top does not.
    const RemoverOptions options{.shared_levels = keep ? 0 : tree_removal::SHARED_LEVELS,
                                 .keep_top = top == TopFolder::keep,
                                 .holder_in_target = false,
                                 .spare_top_entries = top == TopFolder::keep && spare ? &spare : nullptr,
                                 .keep_entries = keep ? &keep : nullptr};
    if (S_ISDIR(info.st_mode)) {
        return PosixTreeRemover(std::filesystem::path(text), protected_locations, retry_hook, options)
            .run(parent_fd.get(), name);
    }

    std::int64_t removed_bytes = 0;
    const auto unlink_top = [&] {
        return tree_removal::unlink_counted(parent_fd.get(), {name, DT_UNKNOWN}, removed_bytes);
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
    // A target that vanished by itself counts as removed, though the error code still says it was
    // not found.
    return {error && error != std::errc::no_such_file_or_directory ? RemovalOutcome::incomplete
                                                                   : RemovalOutcome::removed,
            error, removed_bytes};
}

}  // namespace sorvanta
