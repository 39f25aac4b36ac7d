/*
 * Empties a folder tree through open descriptors, with branch_ as the stack of folders from the
 * one around the target down to the one in hand. run opens and lists the top, may give its
 * subfolders to walkers side by side, then loops: entries of the innermost frame are unlinked or
 * entered, and climb removes a finished folder from its parent. Two flags travel upward on the way
 * out: kept for something that could not be removed, held for something the filter wanted to stay.
 * Only kept makes a walk that ran to its end incomplete.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "core/platform/remove_tree/parts_posix.h"

namespace sorvanta::tree_removal {

bool PosixTreeRemover::list(Frame& frame) {
    const auto read_all = [&] { return read_entries(frame.fd.get(), {buffer_.get(), BUFFER_SIZE}, frame.entries); };
    std::error_code error = read_all();
    // A folder removed by someone else meanwhile lists as ENOENT: nothing is left to do in it.
    if (error && error != std::errc::no_such_file_or_directory) {
        error = ask_retry_hook(hook_, RemovalStep::list_folder, branch_.path_of({}), error,
                         [&] { add_owner_write(frame.fd.get()); }, read_all);
    }
    if (error == std::errc::no_such_file_or_directory) {
        frame.entries.clear();
        return true;
    }
    return !error;
}

void PosixTreeRemover::delete_entry(Frame& frame, const Entry& entry) {
    const auto unlink_entry = [&] { return unlink_counted(frame.fd.get(), entry, removed_bytes_); };
    std::error_code error = unlink_entry();
    // run sends here whatever is not typed DT_DIR, so a folder listed as DT_UNKNOWN shows itself
    // by this error, as does one put in a file's place.
    if (error == std::errc::is_a_directory) {
        enter(frame, entry.name);
        return;
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        error = ask_retry_hook(hook_, RemovalStep::delete_entry, branch_.path_of(entry.name), error,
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
    const auto open_folder = [&] { return open_folder_at(frame.fd.get(), name, fd); };
    std::error_code error = open_folder();
    // Runs until the open gets past the shortage or the branch has no descriptor left to give up;
    // in that case the error goes on to the hook below.
    while (out_of_descriptors(error) && branch_.release_for_descriptor()) {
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
        error = ask_retry_hook(hook_, RemovalStep::list_folder, branch_.path_of(name), error,
                         [&] { add_owner_write_at(frame.fd.get(), name); }, open_folder);
    }
    if (error) {
        // A folder that vanished is no failure, yet it must not wipe out a mark set earlier for
        // another entry.
        frame.kept = frame.kept || error != std::errc::no_such_file_or_directory;
        return;
    }
    const auto facts = facts_of(fd.get());
    // Another filesystem mounted inside the target is not entered: it is not part of the target.
    if (!facts || !belongs_to_target(*facts, frame.identity, protected_)) {
        frame.kept = true;
        return;
    }
    Frame child;
    child.fd = std::move(fd);
    child.identity = facts->identity;
    child.name = name;
    // frame is not used past this point: descending may move it.
    branch_.descend(std::move(child));
    // Called once the child is innermost, so path_of({}) gives its path, and before its entries
    // are read.
    if (const FolderOpenedHook hook = folder_opened_hook()) {
        hook(branch_.path_of({}));
    }
    if (!list(branch_.innermost())) {
        branch_.innermost().kept = true;
    }
}

// Leaves the innermost folder, now emptied as far as possible, and removes it from its parent.
// False when the parent could not be found again by identity: the tree was moved meanwhile.
bool PosixTreeRemover::climb() {
    if (!branch_.parent_open()) {
        return false;
    }
    const LeftFolder left = branch_.leave_innermost();
    const std::string& name = left.name;
    Frame& parent = branch_.innermost();
    parent.held = parent.held || left.held;
    if (left.kept) {
        parent.kept = true;
        return true;
    }
    // Not empty by intent, so no removal is tried and nothing is marked kept. With a/b/c.txt held
    // back by the filter, b, a and the target are held in turn and stay, and the outcome can still
    // be removed.
    if (left.held) {
        return true;
    }
    // The folder just left is already off the branch: a size of 1 means only the folder around the
    // target remains, so it was the top.
    if (branch_.size() == 1 && options_.keep_top) {
        return true;
    }
    const auto remove_folder = [&] { return remove_empty_folder(parent.fd.get(), name); };
    std::error_code error = remove_folder();
    if (error && error != std::errc::no_such_file_or_directory) {
        // The folder around the target is not part of it, so its permissions stay as they are,
        // unless this walker has a share whose holder lies inside the target.
        const bool parent_is_outside = branch_.size() == 1 && !options_.holder_in_target;
        error = ask_retry_hook(hook_, RemovalStep::remove_folder, branch_.path_of(name), error,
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

void PosixTreeRemover::spare_top_entries(Frame& top) {
    const SpareEntry& spare = *options_.spare_top_entries;
    const auto spared = std::remove_if(top.entries.begin(), top.entries.end(),
                                       [&](const Entry& entry) { return spare(top_ / entry.name); });
    spared_entries_ += std::distance(spared, top.entries.end());
    top.entries.erase(spared, top.entries.end());
}

bool PosixTreeRemover::keeps(Frame& frame, const Entry& entry) {
    if (!options_.keep_entries) {
        return false;
    }
    bool folder = entry.type == DT_DIR;
    std::int64_t modified = 0;
    // Only DT_DIR can skip the fstatat: other types need the time, and DT_UNKNOWN may turn out to
    // be a folder, which is asked about with time 0.
    if (!folder) {
        struct stat info {};
        if (::fstatat(frame.fd.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Gone meanwhile: nothing to keep. Otherwise its age is unknown, and unknown is kept.
            if (errno == ENOENT) {
                return false;
            }
            frame.held = true;
            ++kept_entries_;
            return true;
        }
        folder = S_ISDIR(info.st_mode);
        modified = folder ? 0 : static_cast<std::int64_t>(info.st_mtime);
    }
    if (!(*options_.keep_entries)(branch_.path_of(entry.name), folder, modified)) {
        return false;
    }
    frame.held = true;
    ++kept_entries_;
    return true;
}

RemovalResult PosixTreeRemover::run(int parent_fd, const std::string& name,
                                    const std::optional<FileIdentity>& parent_identity) {
    Frame holder;
    Frame top;
    if (const auto refused = open_top(parent_fd, name, protected_, holder, top, parent_identity)) {
        return *refused;
    }
    // The holder goes in first: front() is then the folder around the target, the loop ends when
    // it alone is left, and its kept flag gives the outcome.
    branch_.descend(std::move(holder));
    branch_.descend(std::move(top));
    if (const FolderOpenedHook hook = folder_opened_hook()) {
        hook(top_);
    }
    if (!list(branch_.innermost())) {
        branch_.innermost().kept = true;
    }
    // Has to come before the sharing, which takes the folders out of the top's entries and removes
    // them.
    if (options_.spare_top_entries) {
        spare_top_entries(branch_.innermost());
    }
    if (options_.shared_levels > 0) {
        // Adds 0 when the sharing is declined; the folders are then back in the list and the loop
        // below enters them one by one.
        removed_bytes_ +=
            remove_subfolders_side_by_side(branch_.innermost(), top_, protected_, hook_, options_.shared_levels);
    }
    while (branch_.size() > 1) {
        Frame& frame = branch_.innermost();
        if (frame.next < frame.entries.size()) {
            const Entry entry = std::move(frame.entries[frame.next++]);
            if (keeps(frame, entry)) {
                continue;
            }
            if (entry.type == DT_DIR) {
                enter(frame, entry.name);
            } else {
                delete_entry(frame, entry);
            }
            continue;
        }
        // Without its parent the rest of the branch cannot be reached, so the walk stops here and
        // still reports the counts so far.
        if (!climb()) {
            return {RemovalOutcome::incomplete, std::make_error_code(std::errc::operation_canceled), removed_bytes_,
                    spared_entries_, kept_entries_};
        }
    }
    return {branch_.front().kept ? RemovalOutcome::incomplete : RemovalOutcome::removed, {}, removed_bytes_,
            spared_entries_, kept_entries_};
}

}  // namespace sorvanta::tree_removal
