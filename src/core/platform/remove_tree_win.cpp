#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/platform/remove_tree.h"
#include "core/platform/remove_tree_deletion_win.h"
#include "core/platform/remove_tree_handles_win.h"
#include "core/platform/remove_tree_listing_win.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

using namespace win_removal;

namespace {

struct Frame {
    ScopedHandle handle;
    FileIdentity identity;
    std::wstring object_name;
    std::wstring name;
    std::vector<Entry> entries;
    std::size_t next = 0;
    bool kept = false;
    bool deletable = true;
};

class WinTreeRemover {
public:
    WinTreeRemover(const std::filesystem::path& top, const ProtectedLocations& protected_locations,
                   const RetryHook& hook, TopFolder top_folder)
        : top_(top), protected_(protected_locations), hook_(hook), top_folder_(top_folder) {}

    // Removes the entry top, listed in the folder open at parent, whose object name as spelled is
    // parent_name.
    RemovalResult run(HANDLE parent, const std::wstring& parent_name, const Entry& top);

private:
    std::error_code ask_hook(RemovalStep step, const std::filesystem::path& path, std::error_code error,
                             const std::function<void()>& clear, const std::function<std::error_code()>& again);
    std::filesystem::path path_of(const std::wstring& leaf) const;
    void delete_entry(Frame& frame, const Entry& entry);
    void enter(Frame& frame, const Entry& entry);
    void push(ScopedHandle handle, const HandleFacts& facts, const std::wstring& name, bool deletable);
    void climb();

    const std::filesystem::path& top_;
    const ProtectedLocations& protected_;
    const RetryHook& hook_;
    const TopFolder top_folder_;
    std::vector<Frame> frames_;
    std::int64_t removed_bytes_ = 0;
};

std::error_code WinTreeRemover::ask_hook(RemovalStep step, const std::filesystem::path& path, std::error_code error,
                                         const std::function<void()>& clear,
                                         const std::function<std::error_code()>& again) {
    return ask_retry_hook(hook_, step, path, error, clear, again);
}

// frames_[0] holds the folder around the target and frames_[1] the target itself.
std::filesystem::path WinTreeRemover::path_of(const std::wstring& leaf) const {
    std::filesystem::path path = top_;
    for (std::size_t i = 2; i < frames_.size(); ++i) {
        path /= frames_[i].name;
    }
    return leaf.empty() || frames_.size() <= 1 ? path : path / leaf;
}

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
    if (error && !is_gone(error)) {
        error = ask_hook(RemovalStep::delete_entry, path_of(entry.name), error,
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
    bool deletable = true;
    Opened opened = open_relative(frame.handle.get(), name, FOLDER_ACCESS, FILE_DIRECTORY_FILE);
    if (opened.error.value() == ERROR_SHARING_VIOLATION) {
        // Another program keeps the folder itself from being deleted; its content may still go.
        deletable = false;
        opened = open_relative(frame.handle.get(), name, FOLDER_ACCESS & ~static_cast<ACCESS_MASK>(DELETE),
                               FILE_DIRECTORY_FILE);
    }
    if (opened.error.value() == ERROR_DIRECTORY) {
        // No longer a folder: a file or link took its place. Remove that as it is, once.
        if (delete_in_place_of_folder(frame.handle.get(), frame.object_name, name, removed_bytes_)) {
            frame.kept = true;
        }
        return;
    }
    if (opened.error && !is_gone(opened.error)) {
        const std::error_code error = ask_hook(
            RemovalStep::list_folder, path_of(name), opened.error, [&] { clear_readonly_at(frame.handle.get(), name); },
            [&] {
                opened = open_relative(frame.handle.get(), name, FOLDER_ACCESS, FILE_DIRECTORY_FILE);
                return opened.error;
            });
        if (error && !is_gone(error)) {
            frame.kept = true;
        }
    }
    if (!opened.handle.valid()) {
        return;
    }
    const auto facts = facts_of(opened.handle.get());
    if (!facts) {
        frame.kept = true;
        return;
    }
    if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A junction, symbolic link or mount point: removed as a link, never entered.
        if (!deletable || !is_listed_entry(opened.handle.get(), *facts, frame.object_name, entry) ||
            mark_for_deletion(opened.handle.get())) {
            frame.kept = true;
        }
        return;
    }
    if (!is_listed_entry(opened.handle.get(), *facts, frame.object_name, entry) ||
        facts->identity.volume != frame.identity.volume ||
        protected_.covers(facts->identity)) {
        frame.kept = true;
        return;
    }
    push(std::move(opened.handle), *facts, name, deletable);
}

void WinTreeRemover::push(ScopedHandle handle, const HandleFacts& facts, const std::wstring& name, bool deletable) {
    Frame child;
    child.handle = std::move(handle);
    child.identity = facts.identity;
    // The name as listed, which the handle was just shown to have: Wine's report may lack its
    // trailing dots and spaces, and the entries inside are checked against the true spelling.
    child.object_name = child_path(frames_.back().object_name, name);
    child.name = name;
    child.deletable = deletable;
    frames_.push_back(std::move(child));
    Frame& frame = frames_.back();
    if (const FolderOpenedHook hook = folder_opened_hook()) {
        hook(path_of({}));
    }
    std::error_code error = list_folder(frame.handle.get(), frame.entries);
    if (error) {
        error = ask_hook(RemovalStep::list_folder, path_of({}), error, [&] { clear_readonly(frame.handle.get()); },
                         [&] { return list_folder(frame.handle.get(), frame.entries); });
        if (error) {
            frame.entries.clear();
            frame.kept = true;
        }
    }
}

// Leaves the innermost folder, now emptied as far as possible, and deletes it through the
// handle that emptied it.
void WinTreeRemover::climb() {
    Frame& child = frames_.back();
    Frame& parent = frames_[frames_.size() - 2];
    // frames_[1] is the target itself, which a kept top folder leaves in place once emptied.
    const bool keep_top = frames_.size() == 2 && top_folder_ == TopFolder::keep;
    bool kept = child.kept || (!child.deletable && !keep_top);
    if (!kept && !keep_top) {
        const auto mark = [&] { return mark_for_deletion(child.handle.get()); };
        std::error_code error = mark();
        if (error) {
            error = ask_hook(RemovalStep::remove_folder, path_of({}), error, [&] { clear_readonly(child.handle.get()); },
                             mark);
        }
        kept = static_cast<bool>(error);
    }
    frames_.pop_back();
    if (kept) {
        parent.kept = true;
    }
}

RemovalResult WinTreeRemover::run(HANDLE parent, const std::wstring& parent_name, const Entry& top) {
    // Stands for the folder around the target, which is never changed.
    frames_.emplace_back();
    frames_.front().object_name = parent_name;
    const std::wstring& name = top.name;

    Opened opened = open_relative(parent, name, FOLDER_ACCESS, FILE_DIRECTORY_FILE);
    bool deletable = true;
    if (opened.error.value() == ERROR_SHARING_VIOLATION) {
        deletable = false;
        opened = open_relative(parent, name, FOLDER_ACCESS & ~static_cast<ACCESS_MASK>(DELETE), FILE_DIRECTORY_FILE);
    }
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
    push(std::move(opened.handle), *facts, name, deletable);
    while (frames_.size() > 1) {
        Frame& frame = frames_.back();
        if (frame.next < frame.entries.size()) {
            const Entry entry = std::move(frame.entries[frame.next++]);
            const bool link = (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
            if (!link && (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                enter(frame, entry);
            } else {
                delete_entry(frame, entry);
            }
            continue;
        }
        climb();
    }
    return {frames_.front().kept ? RemovalOutcome::incomplete : RemovalOutcome::removed, {}, removed_bytes_};
}

}  // namespace

RemovalResult remove_tree(const std::filesystem::path& path, const ProtectedLocations& protected_locations,
                          const RetryHook& retry_hook, TopFolder top_folder) {
    if (!is_absolute_path(path)) {
        return {RemovalOutcome::failed, std::make_error_code(std::errc::invalid_argument)};
    }
    std::wstring full = extended_path(path);
    if (full.empty()) {
        return {RemovalOutcome::failed, last_error()};
    }
    // Short 8.3 names become the long names the system reports for the opened handles.
    std::wstring long_form(full.size() + MAX_PATH, L'\0');
    const DWORD long_length = GetLongPathNameW(full.c_str(), long_form.data(), static_cast<DWORD>(long_form.size()));
    if (long_length > 0 && long_length < long_form.size()) {
        long_form.resize(long_length);
        full = long_form;
    }
    const std::size_t root = extended_root_length(full);
    while (full.size() > root && full.back() == L'\\') {
        full.pop_back();
    }
    if (full.size() <= root) {
        return {RemovalOutcome::protected_location, {}};
    }
    const std::size_t separator = full.rfind(L'\\');
    const std::wstring name = full.substr(separator + 1);
    std::wstring parent = full.substr(0, separator);
    if (name == L"." || name == L"..") {
        return {protected_locations.guards(path) ? RemovalOutcome::protected_location : RemovalOutcome::failed,
                std::make_error_code(std::errc::invalid_argument)};
    }
    if (parent.size() <= root) {
        parent += L'\\';
    }

    const ScopedHandle holder(CreateFileW(parent.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE, SHARE_ALL,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!holder.valid()) {
        const std::error_code error = last_error();
        return {is_gone(error) ? RemovalOutcome::removed : RemovalOutcome::failed, error};
    }
    // The listing is asked as well as the handle: under Wine only the listing tells a link apart.
    // The entry is looked up by its exact name, never by a pattern, which would let "x." match "x".
    const auto found = find_entry(holder.get(), name);
    if (!found) {
        return {RemovalOutcome::failed, last_error()};
    }
    if (found->name.empty()) {
        return {RemovalOutcome::removed, {}};
    }
    if ((found->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return {RemovalOutcome::top_is_link, {}};
    }
    const std::wstring holder_name = spelled_object_name(holder.get(), parent);
    const std::filesystem::path top(full);
    if ((found->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return WinTreeRemover(top, protected_locations, retry_hook, top_folder).run(holder.get(), holder_name, *found);
    }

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
        if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
            !is_listed_entry(file.get(), *facts, holder_name, *found)) {
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        if ((facts->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::make_error_code(std::errc::is_a_directory);
        }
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
        file.reset();
        return WinTreeRemover(top, protected_locations, retry_hook, top_folder)
            .run(holder.get(), holder_name, {found->name, FILE_ATTRIBUTE_DIRECTORY, 0});
    }
    if (error && !is_gone(error) && retry_hook) {
        std::optional<std::error_code> retried;
        retry_hook(FailedStep{RemovalStep::delete_entry, top, error,
                              [&] {
                                  if (file.valid()) {
                                      clear_readonly(file.get());
                                  }
                              },
                              [&] {
                                  file.reset();
                                  retried = open_and_mark();
                                  return *retried;
                              }});
        error = retried.value_or(error);
    }
    return {error && !is_gone(error) ? RemovalOutcome::incomplete : RemovalOutcome::removed, error, removed_bytes};
}

bool is_absolute_path(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    return path.is_absolute() || text.starts_with(L"\\\\?\\") || text.starts_with(L"\\\\.\\");
}

bool path_exists(const std::filesystem::path& path) {
    const std::wstring full = extended_path(path);
    if (full.empty()) {
        return true;
    }
    // Reads the entry itself: a link, even a dangling one, exists.
    if (GetFileAttributesW(full.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

}  // namespace sorvanta
