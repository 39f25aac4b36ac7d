#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/path_walk.h"
#include "core/platform/remove_tree/handles_win.h"
#include "core/platform/remove_tree/listing_win.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/walked_folder_win.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

using namespace win_removal;

namespace {

constexpr ACCESS_MASK FOLDER_LOOK = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr ACCESS_MASK ENTRY_LOOK = FILE_READ_ATTRIBUTES | SYNCHRONIZE;

// The extended path with long names (a TEMP in 8.3 form lists under its long name) and no
// trailing separator past the root.
std::wstring long_extended(const std::filesystem::path& path) {
    std::wstring full = extended_path(path);
    if (full.empty()) {
        return full;
    }
    std::wstring long_form(full.size() + MAX_PATH, L'\0');
    const DWORD length = GetLongPathNameW(full.c_str(), long_form.data(), static_cast<DWORD>(long_form.size()));
    if (length > 0 && length < long_form.size()) {
        long_form.resize(length);
        full = long_form;
    }
    const std::size_t root = extended_root_length(full);
    while (full.size() > root && full.back() == L'\\') {
        full.pop_back();
    }
    return full;
}

std::vector<std::wstring> names_of(std::wstring_view text) {
    std::vector<std::wstring> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(L'\\', start), text.size());
        if (end > start) {
            names.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

WalkOutcome outcome_of(const std::error_code& error) {
    return is_gone(error) || error.value() == ERROR_DIRECTORY ? WalkOutcome::missing : WalkOutcome::unreadable;
}

}  // namespace

PathWalk walk_below(const std::filesystem::path& base, const std::filesystem::path& target) {
    const std::wstring full = long_extended(target);
    if (full.empty()) {
        return {WalkOutcome::unreadable, target};
    }
    std::wstring holder_path = base.empty() ? full.substr(0, extended_root_length(full)) : long_extended(base);
    if (holder_path.empty()) {
        return {WalkOutcome::unreadable, base};
    }
    const bool below = full.size() >= holder_path.size() &&
                       (full.size() == holder_path.size() || full[holder_path.size()] == L'\\');
    if (!below || !same_name(std::wstring_view(full).substr(0, holder_path.size()), holder_path)) {
        return {WalkOutcome::climbs, target};
    }
    const std::vector<std::wstring> names = names_of(std::wstring_view(full).substr(holder_path.size()));
    const bool at_root = holder_path.size() == extended_root_length(holder_path);
    ScopedHandle holder(CreateFileW((at_root ? holder_path + L'\\' : holder_path).c_str(), FOLDER_LOOK, SHARE_ALL,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!holder.valid()) {
        return {outcome_of(last_error()), plain_path(holder_path)};
    }
    std::wstring holder_name = spelled_object_name(holder.get(), holder_path);
    // Handed on with a clear walk, and with a target that is itself a link, which the remover
    // refuses in the folder holding it: that must be the folder reached here as well.
    const auto at_last = [&](WalkOutcome outcome, const std::filesystem::path& at) -> PathWalk {
        const auto holder_facts = facts_of(holder.get());
        if (!holder_facts) {
            return {WalkOutcome::unreadable, plain_path(holder_path), false};
        }
        return {outcome, at, outcome != WalkOutcome::clear,
                std::make_shared<WalkedFolder>(std::move(holder), holder_facts->identity)};
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const std::wstring here = child_path(holder_path, names[i]);
        const std::filesystem::path at = plain_path(here);
        // The listing as well as the handle: under Wine only the listing marks a Unix link.
        const auto found = find_entry(holder.get(), names[i]);
        if (!found) {
            return {WalkOutcome::unreadable, at, last};
        }
        if (found->name.empty()) {
            return {WalkOutcome::missing, at, last};
        }
        if ((found->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return last ? at_last(WalkOutcome::through_link, at) : PathWalk{WalkOutcome::through_link, at, false};
        }
        const bool folder = (found->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!folder && !last) {
            return {WalkOutcome::missing, at, false};
        }
        Opened opened = open_relative(holder.get(), found->name, folder ? FOLDER_LOOK : ENTRY_LOOK,
                                      folder ? FILE_DIRECTORY_FILE : FILE_NON_DIRECTORY_FILE);
        if (opened.error) {
            return {is_gone(opened.error) ? WalkOutcome::missing : WalkOutcome::unreadable, at, last};
        }
        const auto facts = facts_of(opened.handle.get());
        if (!facts) {
            return {WalkOutcome::unreadable, at, last};
        }
        // Wine opens a Unix link as its target: the handle's name tells, not its attributes.
        if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
            !is_listed_entry(opened.handle.get(), *facts, holder_name, *found)) {
            return last ? at_last(WalkOutcome::through_link, at) : PathWalk{WalkOutcome::through_link, at, false};
        }
        if (last) {
            return at_last(WalkOutcome::clear, {});
        }
        holder = std::move(opened.handle);
        holder_name = child_path(holder_name, found->name);
        holder_path = child_path(holder_path, found->name);
    }
    return {WalkOutcome::clear, {}};
}

}  // namespace sorvanta
