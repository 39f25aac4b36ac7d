/*
 * Removes the file or folder tree at a path on Windows. locate_target first settles the spelling
 * of the path and splits it, then the holding folder is opened and the target is looked up in its
 * listing, so later opens go through the holder's handle and not the path. Folders go to
 * WinTreeRemover. A file is opened, checked against its listed entry and marked for deletion here,
 * and the retry hook may repeat that whole sequence once the first attempt has failed.
 */
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "core/platform/remove_tree/deletion_win.h"
#include "core/platform/remove_tree/handles_win.h"
#include "core/platform/remove_tree/listing_win.h"
#include "core/platform/remove_tree/walk_win.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/walked_folder_win.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

using namespace win_removal;

namespace {

// Where the target lies: its extended path with long names, the folder holding it (a root with
// its separator) and its name there.
struct TargetPlace {
    std::wstring full;
    std::wstring parent;
    std::wstring name;
};

// The place of the target at path, or the result that ends the removal before anything is opened.
std::variant<TargetPlace, RemovalResult> locate_target(const std::filesystem::path& path,
                                                       const ProtectedLocations& protected_locations) {
    if (!is_absolute_path(path)) {
        return RemovalResult{RemovalOutcome::failed, std::make_error_code(std::errc::invalid_argument)};
    }
    std::wstring full = extended_path(path);
    if (full.empty()) {
        return RemovalResult{RemovalOutcome::failed, last_error()};
    }
    // Short 8.3 names become the long names the system reports for the opened handles.
    std::wstring long_form(full.size() + MAX_PATH, L'\0');
    // The call gives 0 on failure and the size it needs when the buffer is too small, so only a
    // result below the buffer size is a usable length. Otherwise the path keeps the spelling it
    // came with.
    const DWORD long_length = GetLongPathNameW(full.c_str(), long_form.data(), static_cast<DWORD>(long_form.size()));
    if (long_length > 0 && long_length < long_form.size()) {
        long_form.resize(long_length);
        full = long_form;
    }
    const std::size_t root = extended_root_length(full);
    while (full.size() > root && full.back() == L'\\') {
        full.pop_back();
    }
    // Nothing but the root is left, so there is no name to remove and no folder holding it.
    if (full.size() <= root) {
        return RemovalResult{RemovalOutcome::protected_location, {}};
    }
    const std::size_t separator = full.rfind(L'\\');
    const std::wstring name = full.substr(separator + 1);
    std::wstring parent = full.substr(0, separator);
    if (name == L"." || name == L"..") {
        return RemovalResult{
            protected_locations.guards(path) ? RemovalOutcome::protected_location : RemovalOutcome::failed,
            std::make_error_code(std::errc::invalid_argument)};
    }
    // Cutting at the last separator strips it from a root: a target right under a drive would get
    // a parent ending in "C:", which does not name the root folder.
    if (parent.size() <= root) {
        parent += L'\\';
    }
    return TargetPlace{std::move(full), std::move(parent), name};
}

}  // namespace

RemovalResult remove_tree(const std::filesystem::path& path, const ProtectedLocations& protected_locations,
                          const RetryHook& retry_hook, TopFolder top_folder, const SpareEntry& spare,
                          const KeepEntry& keep, const WalkedFolder* walked_holder) {
    const auto located = locate_target(path, protected_locations);
    if (const auto* refusal = std::get_if<RemovalResult>(&located)) {
        return *refusal;
    }
    const auto& [full, parent, name] = std::get<TargetPlace>(located);
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder at all.
    const ScopedHandle holder(CreateFileW(parent.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE, SHARE_ALL,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!holder.valid()) {
        const std::error_code error = last_error();
        // When the holding folder is gone the target is gone with it, which counts as removed.
        return {is_gone(error) ? RemovalOutcome::removed : RemovalOutcome::failed, error};
    }
    if (walked_holder && !walked_holder->is(holder.get())) {
        return {RemovalOutcome::holder_swapped, {}};
    }
    // The listing is asked as well as the handle: under Wine only the listing tells a link apart.
    // The entry is looked up by its exact name, never by a pattern, which would let "x." match "x".
    const auto found = find_entry(holder.get(), name);
    // find_entry leaves its error in the thread's last error, so it has to be read before another
    // system call replaces it.
    if (!found) {
        return {RemovalOutcome::failed, last_error()};
    }
    // An empty name is how find_entry says that the folder was listed but holds no such entry.
    if (found->name.empty()) {
        return {RemovalOutcome::removed, {}};
    }
    if ((found->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return {RemovalOutcome::top_is_link, {}};
    }
    const std::wstring holder_name = spelled_object_name(holder.get(), parent);
    const std::filesystem::path top(full);
    if ((found->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return WinTreeRemover(top, protected_locations, retry_hook, top_folder, spare, keep).run(holder.get(), holder_name, *found);
    }

    // Declared outside the lambda so that the handle outlives a failed attempt: clear_readonly
    // below works on it.
    ScopedHandle file;
    std::int64_t removed_bytes = 0;
    const auto open_and_mark = [&]() -> std::error_code {
        Opened opened = open_relative(holder.get(), found->name, ENTRY_ACCESS, 0);
        if (opened.error) {
            return opened.error;
        }
        file = std::move(opened.handle);
        const auto facts = facts_of(file.get());
        if (!facts) {
            return last_error();
        }
        // The entry may have been swapped between the listing and the open, so the handle is
        // checked again before anything is marked. The two generic codes returned here are signals
        // that the caller below turns into top_is_link or a folder walk.
        if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
            !is_listed_entry(file.get(), *facts, holder_name, *found)) {
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        if ((facts->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        // The size is read while the file is still unmarked, and it is counted only if the marking
        // succeeds.
        const std::int64_t size = counted_size(file.get(), *facts, false);
        const std::error_code marked = mark_for_deletion(file.get());
        removed_bytes = marked ? 0 : size;
        return marked;
    };
    std::error_code error = open_and_mark();
    if (error == std::errc::too_many_symbolic_link_levels) {
        return {RemovalOutcome::top_is_link, {}};
    }
    if (error == std::errc::is_a_directory) {
        // The handle opened for the file attempt is let go before the walk opens the same name as
        // a folder.
        file.reset();
        // The listed ID belonged to what was there before the swap. With a file_id of 0,
        // is_listed_entry skips the ID comparison and judges by the object name.
        return WinTreeRemover(top, protected_locations, retry_hook, top_folder, spare, keep)
            .run(holder.get(), holder_name, {found->name, FILE_ATTRIBUTE_DIRECTORY, 0});
    }
    if (error && !is_gone(error) && retry_hook) {
        std::optional<std::error_code> retried;
        retry_hook(FailedStep{RemovalStep::delete_entry, top, error,
                              [&] {
                                  // The handle is invalid when the open itself failed, and then
                                  // there is nothing to clear the attribute through.
                                  if (file.valid()) {
                                      clear_readonly(file.get());
                                  }
                              },
                              [&] {
                                  // The old handle is closed first and the entry opened and
                                  // checked afresh, so a retry does not lean on what the earlier
                                  // attempt saw.
                                  file.reset();
                                  retried = open_and_mark();
                                  return *retried;
                              }});
        error = retried.value_or(error);
    }
    // A file that disappeared in the meantime is reported as removed, with the error kept and no
    // bytes counted.
    return {error && !is_gone(error) ? RemovalOutcome::incomplete : RemovalOutcome::removed, error, removed_bytes};
}

}  // namespace sorvanta
