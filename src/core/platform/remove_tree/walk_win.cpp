/*
 * Deletes a folder tree through handles opened relative to the folder that listed the entry,
 * without recursion. run checks the top, pushes it on folders_, then takes entries from the
 * innermost frame: enter pushes a folder, delete_entry marks a file or link, and a used-up frame
 * is climbed out of. A failure below the top does not stop the walk; it sets kept on the frame,
 * and the outcome is read from the stack at the end. An entry that is already gone counts as done.
 */
#include "core/platform/remove_tree/walk_win.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/platform/remove_tree/deletion_win.h"
#include "core/platform/remove_tree/handles_win.h"
#include "core/platform/win_long_path.h"

namespace sorvanta::win_removal {

void WinTreeRemover::delete_entry(Frame& frame, const Entry& entry) {
    ScopedHandle handle;
    const auto open_and_mark = [&] {
        return mark_listed_entry(frame.handle.get(), frame.object_name, entry, handle, removed_bytes_);
    };
    std::error_code error = open_and_mark();
    if (error == std::errc::is_a_directory) {
        // A folder has taken the file's place since the listing: empty it as a folder.
        handle.reset();
        enter(frame, Entry{entry.name, FILE_ATTRIBUTE_DIRECTORY, 0});
        return;
    }
    // An entry that is gone needs no retry. For the rest the hook gets a way to clear the
    // read-only state and a way to try again, and only an error that outlasts it marks the frame.
    if (error && !is_gone(error)) {
        error = ask_retry_hook(hook_, RemovalStep::delete_entry, folders_.path_of(entry.name), error,
                               [&] {
                                   if (handle.valid()) {
                                       clear_readonly(handle.get());
                                   } else {
                                       clear_readonly_at(frame.handle.get(), entry.name);
                                   }
                               },
                               [&] {
                                   handle.reset();
                                   return open_and_mark();
                               });
        if (error && !is_gone(error)) {
            frame.kept = true;
        }
    }
}

void WinTreeRemover::enter(Frame& frame, const Entry& entry) {
    const std::wstring& name = entry.name;
    OpenedFolder folder = open_folder(frame.handle.get(), name);
    Opened& opened = folder.opened;
    if (opened.error.value() == ERROR_DIRECTORY) {
        // No longer a folder: a file or link took its place. Remove that as it is, once.
        if (delete_in_place_of_folder(frame.handle.get(), frame.object_name, name, removed_bytes_)) {
            frame.kept = true;
        }
        return;
    }
    if (opened.error && !is_gone(opened.error)) {
        const std::error_code error = ask_retry_hook(
            hook_, RemovalStep::list_folder, folders_.path_of(name), opened.error,
            [&] { clear_readonly_at(frame.handle.get(), name); },
            [&] {
                // opened refers into folder, so a retry that succeeds puts its handle where the
                // checks below read it.
                opened = open_relative(frame.handle.get(), name, FOLDER_ACCESS, FILE_DIRECTORY_FILE);
                return opened.error;
            });
        if (error && !is_gone(error)) {
            frame.kept = true;
        }
    }
    // There is no handle both when the folder is gone and when opening it failed; only the failure
    // has marked the frame by now.
    if (!opened.handle.valid()) {
        return;
    }
    const auto facts = facts_of(opened.handle.get());
    if (!facts) {
        frame.kept = true;
        return;
    }
    // mark_for_deletion comes last in the inner condition, so a link is marked only after the
    // handle proved deletable and to be the listed entry; a true value from it is an error.
    if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A junction, symbolic link or mount point: removed as a link, never entered.
        if (!folder.deletable || !is_listed_entry(opened.handle.get(), *facts, frame.object_name, entry) ||
            mark_for_deletion(opened.handle.get())) {
            frame.kept = true;
        }
        return;
    }
    // Reparse points have left above, so this sees real folders only. One that fails a test stays
    // with its contents.
    if (!is_listed_entry(opened.handle.get(), *facts, frame.object_name, entry) ||
        facts->identity.volume != frame.identity.volume || protected_.covers(facts->identity)) {
        frame.kept = true;
        return;
    }
    folders_.push(std::move(opened.handle), *facts, name, folder.deletable);
}

void WinTreeRemover::spare_top_entries(Frame& top) {
    const auto spared = std::remove_if(top.entries.begin(), top.entries.end(),
                                       [&](const Entry& entry) { return spare_(plain_path(top_ / entry.name)); });
    // Counted before erase, which invalidates spared: with 5 entries of which 2 are spared, the
    // distance is 2 and 3 stay in the list to be deleted.
    spared_entries_ += std::distance(spared, top.entries.end());
    top.entries.erase(spared, top.entries.end());
}

// Asked before a folder is entered, so a kept folder stays whole and counts as one entry. held
// records a wish of the filter, where kept records a failure.
bool WinTreeRemover::keeps(Frame& frame, const Entry& entry, bool folder) {
    // The filter was written against paths as the scan spelled them, never the extended form the
    // walk opens them by.
    if (!keep_ || !keep_(plain_path(folders_.path_of(entry.name)), folder, folder ? 0 : entry.modified_seconds)) {
        return false;
    }
    frame.held = true;
    ++kept_entries_;
    return true;
}

RemovalResult WinTreeRemover::run(HANDLE parent, const std::wstring& parent_name, const Entry& top) {
    folders_.begin_in(parent_name);
    OpenedFolder folder = open_folder(parent, top.name);
    Opened& opened = folder.opened;
    if (is_gone(opened.error)) {
        return {RemovalOutcome::removed, {}, 0};
    }
    if (opened.error.value() == ERROR_DIRECTORY) {
        return {RemovalOutcome::top_is_link, opened.error};
    }
    if (opened.error) {
        return {RemovalOutcome::incomplete, opened.error};
    }
    const auto facts = facts_of(opened.handle.get());
    if (!facts) {
        return {RemovalOutcome::failed, last_error()};
    }
    if (protected_.covers(facts->identity)) {
        return {RemovalOutcome::protected_location, {}};
    }
    if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
        !is_listed_entry(opened.handle.get(), *facts, parent_name, top)) {
        return {RemovalOutcome::top_is_link, {}};
    }
    folders_.push(std::move(opened.handle), *facts, top.name, folder.deletable);
    if (spare_) {
        spare_top_entries(folders_.innermost());
    }
    while (folders_.inside_target()) {
        Frame& frame = folders_.innermost();
        if (frame.next < frame.entries.size()) {
            // next moves on before the entry is handled, so the walk resumes with the following
            // entry when it climbs back from a child.
            const Entry entry = std::move(frame.entries[frame.next++]);
            // A junction carries both attributes, 0x410 for example: link is true, is_folder is
            // false, and it goes to delete_entry instead of being entered.
            const bool link = (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
            const bool is_folder = !link && (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            if (keeps(frame, entry, is_folder)) {
                continue;
            }
            if (is_folder) {
                enter(frame, entry);
            } else {
                delete_entry(frame, entry);
            }
            continue;
        }
        folders_.climb();
    }
    return {folders_.anything_kept() ? RemovalOutcome::incomplete : RemovalOutcome::removed, {}, removed_bytes_,
            spared_entries_, kept_entries_};
}

}  // namespace sorvanta::win_removal
