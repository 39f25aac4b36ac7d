#include "core/safety/entries_in_use.h"

#include "core/text/engine_text.h"

#include <string_view>
#include <utility>

#include "core/text/path_text.h"

namespace sorvanta {

namespace {

bool separates_components(char c) { return c == '\\' || c == '/' || c == '"' || c == '\'' || c == ' ' || c == ','; }

// Whether the command holds name as a whole path component: after a separator and followed by
// one, or by the end of the command.
bool names_component(std::string_view command, std::string_view name) {
    for (auto at = command.find(name); at != std::string_view::npos; at = command.find(name, at + 1)) {
        const bool starts = at > 0 && (command[at - 1] == '\\' || command[at - 1] == '/');
        const std::size_t end = at + name.size();
        const bool ends = end == command.size() || separates_components(command[end]);
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

std::string counted(std::int64_t count, std::string_view what) {
    return filled_in(count == 1 ? SORVANTA_TEXT("Engine", "Kept %1 item %2") : SORVANTA_TEXT("Engine", "Kept %1 items %2"),
                     {std::to_string(count), std::string(what)});
}

}  // namespace

std::int64_t seconds_since_epoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

EntriesInUse::EntriesInUse(std::vector<std::string> startup_commands, std::chrono::system_clock::time_point now)
    : startup_commands_(std::move(startup_commands)), changed_after_(seconds_since_epoch(now - IN_USE_PERIOD)) {}

bool EntriesInUse::named_at_sign_in(const std::filesystem::path& name) const {
    const std::string lowered = lower_case_name(name);
    if (lowered.empty()) {
        return false;
    }
    for (const std::string& command : startup_commands_) {
        if (names_component(command, lowered)) {
            return true;
        }
    }
    return false;
}

InUse EntriesInUse::use_inside(const std::filesystem::path& folder, int max_depth, DirStats& stats) const {
    struct Pending {
        std::filesystem::path path;
        int depth;
    };
    std::vector<Pending> pending{{folder, 1}};
    while (!pending.empty()) {
        const Pending current = std::move(pending.back());
        pending.pop_back();
        bool recent = false;
        const bool complete = list_directory(current.path, [&](const ListedEntry& entry) {
            recent = recent || entry.modified_seconds > changed_after_;
            if (entry.kind == EntryKind::DIRECTORY) {
                pending.push_back({current.path / entry.name, current.depth + 1});
            } else if (entry.kind == EntryKind::FILE && current.depth <= max_depth) {
                stats.total_bytes += entry.size_bytes;
                stats.file_count += 1;
            }
        });
        if (recent) {
            return InUse::CHANGED_RECENTLY;
        }
        if (!complete) {
            return InUse::UNREADABLE;
        }
    }
    return InUse::NO;
}

TopEntry EntriesInUse::examine(const std::filesystem::path& folder, const ListedEntry& entry, int max_depth) const {
    TopEntry top;
    if (named_at_sign_in(entry.name)) {
        top.in_use = InUse::STARTED_AT_SIGN_IN;
        return top;
    }
    if (entry.modified_seconds > changed_after_) {
        top.in_use = InUse::CHANGED_RECENTLY;
        return top;
    }
    if (entry.kind == EntryKind::FILE) {
        top.stats = {entry.size_bytes, 1};
    } else if (entry.kind == EntryKind::DIRECTORY) {
        top.in_use = use_inside(folder / entry.name, max_depth, top.stats);
    }
    if (top.in_use != InUse::NO) {
        top.stats = {};
    }
    return top;
}

bool EntriesInUse::in_use(const std::filesystem::path& path) const {
    const auto entry = examine_path(path);
    return entry && examine(path.parent_path(), *entry, DEFAULT_MAX_DEPTH).in_use != InUse::NO;
}

void KeptInUse::add(InUse reason) {
    switch (reason) {
        case InUse::CHANGED_RECENTLY:
            ++changed_recently;
            break;
        case InUse::STARTED_AT_SIGN_IN:
            ++started_at_sign_in;
            break;
        case InUse::UNREADABLE:
            ++unreadable;
            break;
        case InUse::NO:
            break;
    }
}

std::string KeptInUse::note() const {
    std::string text;
    const auto append = [&](std::int64_t count, std::string_view what) {
        if (count > 0) {
            text += (text.empty() ? "" : "; ") + counted(count, what);
        }
    };
    append(changed_recently, "changed in the last 24 hours");
    append(started_at_sign_in, "a sign-in command runs from");
    append(unreadable, "that could not be read in full");
    return text;
}

}  // namespace sorvanta
