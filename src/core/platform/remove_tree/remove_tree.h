#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/platform/path_walk.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

enum class RemovalStep { delete_entry, remove_folder, list_folder };

// One step of a removal that failed. Both actions work through the handles the removal already
// holds, so a path swapped for a link in the meantime cannot redirect them.
struct FailedStep {
    RemovalStep step = RemovalStep::delete_entry;
    std::filesystem::path path;
    std::error_code error;
    // Clears the read-only state in the way: the attribute on Windows, the missing write
    // permission of the holding folder on POSIX. Never touches anything outside the target.
    std::function<void()> clear_readonly;
    // Runs the step once more and gives its outcome.
    std::function<std::error_code()> retry;
};

// Called for every failed step; the removal then carries on with the remaining entries.
using RetryHook = std::function<void(const FailedStep&)>;

enum class RemovalOutcome {
    removed,             // nothing is left at the path (including when it was already gone)
    incomplete,          // something stayed: locked, refused, or a mount point that was not entered
    top_is_link,         // the path itself is a link, junction or mount point and was left alone
    protected_location,  // a root, the Windows folder, the profile, the home folder or above one
    holder_swapped,      // the folder holding the path is no longer the one the walk reached, and was left alone
    failed,              // the path could not be examined at all
};

struct RemovalResult {
    RemovalOutcome outcome = RemovalOutcome::failed;
    std::error_code error;
    // The sizes of the regular files this removal unlinked, counted as the measurement counts
    // them, so a full removal frees what the scan showed and a partial one only what went.
    std::int64_t removed_bytes = 0;
    // The entries at the top of a kept folder that were left in place because spare asked so.
    std::int64_t spared_entries = 0;
    // The entries, at any depth, that were left in place because keep asked so.
    std::int64_t kept_entries = 0;
};

// Whether the folder at the top goes too, or only what it holds (a temporary folder that
// programs expect to find). A file at the top is removed either way.
enum class TopFolder { remove, keep };

// Asked, with its path, about each entry at the top of a folder that is emptied and kept: true
// leaves the entry where it is. It only ever keeps more: the removal itself goes on through the
// handles it holds, never through that path.
using SpareEntry = std::function<bool(const std::filesystem::path& entry)>;

// Asked about every entry inside a folder being removed, at any depth, before it is deleted or
// entered: true leaves it in place (a folder with everything in it), and the folders holding it
// stay as well. modified_seconds is when an entry that is not a folder last changed, in seconds
// since 1970-01-01 UTC, and 0 for a folder. Like spare it only ever keeps more, and the removal
// goes on through its own handles.
using KeepEntry = std::function<bool(const std::filesystem::path& entry, bool folder, std::int64_t modified_seconds)>;

// Removes the file, or the folder with everything in it, at path, and nothing outside it. Links
// inside are removed as links and never followed; a path that is itself a link is not removed;
// a folder swapped for a link while the removal runs cannot redirect it. Works iteratively, so
// the depth of the tree is limited by memory alone, and with handles, so path length is no limit.
// With TopFolder::keep, "removed" means the folder is there and holds nothing but the entries
// spare kept; with keep, that nothing is left but what keep asked for and the folders holding it.
// Given the folder a walk found holding the path, the removal acts only if the folder it opens by
// path is that one: a folder on the way swapped for a link since the walk cannot redirect it.
RemovalResult remove_tree(const std::filesystem::path& path, const ProtectedLocations& protected_locations,
                          const RetryHook& retry_hook = {}, TopFolder top = TopFolder::remove,
                          const SpareEntry& spare = {}, const KeepEntry& keep = {},
                          const WalkedFolder* walked_holder = nullptr);

// Lets a test act between opening a folder of a removal and listing it, such as removing the
// folder the way another program might. Null by default; set it only while no removal runs.
using FolderOpenedHook = void (*)(const std::filesystem::path& folder);
void set_folder_opened_hook(FolderOpenedHook hook);

// The hook set for the removers, or null; they build the folder's path only when one is set.
FolderOpenedHook folder_opened_hook();

// Hands a failed step to the hook and gives the outcome of its retry, or the original error when
// there is no hook or it did not retry.
std::error_code ask_retry_hook(const RetryHook& hook, RemovalStep step, const std::filesystem::path& path,
                               std::error_code error, const std::function<void()>& clear_readonly,
                               const std::function<std::error_code()>& again);

}  // namespace sorvanta
