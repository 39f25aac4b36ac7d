#include "core/catalogue/bin_records.h"

#include <atomic>
#include <optional>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/platform/path_checks.h"

namespace sorvanta {

namespace {

using Path = std::filesystem::path;
using Char = Path::value_type;

Path without_trailing_separator(Path path) {
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

// The entry's path relative to the bin; empty for the bin itself or a path outside it.
Path below(const Path& bin, const Path& entry) {
    const Path relative = without_trailing_separator(entry).lexically_relative(bin);
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        return {};
    }
    return relative;
}

bool at_top(const Path& relative) { return !relative.empty() && !relative.has_parent_path(); }

Char fold(Char c) { return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - Char('a') + Char('A')) : c; }

// "$R…" or "$I…" with something after the mark, as Windows names what it puts in the bin; the
// letter in either case, since the names are compared as Windows compares them.
bool marked(const Path& name, Char letter) {
    const auto& text = name.native();
    return text.size() > 2 && text[0] == Char('$') && fold(text[1]) == letter;
}

// Whether a top entry of the bin is where its items lie (the trash's files/) or is one of them.
bool holds_items(BinLayout layout, const Path& top) {
    switch (layout) {
        case BinLayout::trash:
            return top == "files";
        case BinLayout::recycle_bin:
            return marked(top, Char('R'));
        case BinLayout::none:
            break;
    }
    return false;
}

// The item a record describes, relative to the bin, when the entry is a record.
std::optional<Path> item_of_record(BinLayout layout, const Path& relative, bool folder) {
    if (folder) {
        return std::nullopt;
    }
    switch (layout) {
        case BinLayout::trash:
            if (relative.parent_path() == "info" && relative.extension() == ".trashinfo") {
                return Path("files") / relative.stem();
            }
            break;
        case BinLayout::recycle_bin:
            if (at_top(relative) && marked(relative, Char('I'))) {
                Path::string_type name = relative.native();
                name[1] = Char('R');
                return Path(name);
            }
            break;
        case BinLayout::none:
            break;
    }
    return std::nullopt;
}

bool asks(const KeepEntry& keep, const Path& entry, bool folder, std::int64_t modified) {
    return keep && keep(entry, folder, modified);
}

bool keeps_anything_inside(const Path& folder, const KeepEntry& keep) {
    bool found = false;
    std::vector<Path> pending{folder};
    while (!pending.empty() && !found) {
        const Path current = std::move(pending.back());
        pending.pop_back();
        list_directory(current, [&](const ListedEntry& entry) {
            const bool is_folder = entry.kind == EntryKind::DIRECTORY;
            if (found || asks(keep, current / entry.name, is_folder, entry.modified_seconds)) {
                found = true;
            } else if (is_folder) {
                pending.push_back(current / entry.name);
            }
        });
    }
    return found;
}

// Whether removing the bin's items under keep leaves anything of the item: keep holds it, a folder
// between the bin and it, or something inside it.
bool item_stays(const Path& bin, const Path& item, const KeepEntry& keep) {
    const auto self = examine_path(bin / item);
    if (!self || !keep) {
        return false;
    }
    Path folder = bin;
    for (const Path& part : item.parent_path()) {
        folder /= part;
        if (asks(keep, folder, true, 0)) {
            return true;
        }
    }
    const bool is_folder = self->kind == EntryKind::DIRECTORY;
    return asks(keep, bin / item, is_folder, self->modified_seconds) ||
           (is_folder && keeps_anything_inside(bin / item, keep));
}

bool stops(RemovalOutcome outcome) {
    return outcome == RemovalOutcome::top_is_link || outcome == RemovalOutcome::protected_location ||
           outcome == RemovalOutcome::holder_swapped || outcome == RemovalOutcome::failed;
}

}  // namespace

DirStats bin_stats(const Path& bin, BinLayout layout, const KeepEntry& keep) {
    const Path top = without_trailing_separator(bin);
    return stats_kept_by(bin, [&](const Path& entry, bool folder, std::int64_t modified) {
        if (asks(keep, entry, folder, modified)) {
            return true;
        }
        const auto item = item_of_record(layout, below(top, entry), folder);
        return item && item_stays(top, *item, keep);
    });
}

RemovalResult empty_bin(const Path& bin, BinLayout layout, const KeepEntry& keep, const BinRemoval& removal) {
    const Path top = without_trailing_separator(bin);
    std::atomic<std::int64_t> held{0};
    const auto user_keeps = [&](const Path& entry, bool folder, std::int64_t modified) {
        if (!asks(keep, entry, folder, modified)) {
            return false;
        }
        ++held;
        return true;
    };
    // The records wait for the items: only once the items' removal is over is it known which stay.
    const RemovalResult items = removal([&](const Path& entry, bool folder, std::int64_t modified) {
        const Path relative = below(top, entry);
        if (at_top(relative) && !holds_items(layout, relative)) {
            return true;
        }
        return user_keeps(entry, folder, modified);
    });
    if (stops(items.outcome)) {
        RemovalResult refused = items;
        refused.kept_entries = held;
        return refused;
    }
    RemovalResult rest = removal([&](const Path& entry, bool folder, std::int64_t modified) {
        const Path relative = below(top, entry);
        if (at_top(relative) && holds_items(layout, relative)) {
            return true;
        }
        if (user_keeps(entry, folder, modified)) {
            return true;
        }
        const auto item = item_of_record(layout, relative, folder);
        return item && path_exists(top / *item);
    });
    rest.removed_bytes += items.removed_bytes;
    rest.spared_entries += items.spared_entries;
    rest.kept_entries = held;
    if (rest.outcome == RemovalOutcome::removed && items.outcome != RemovalOutcome::removed) {
        rest.outcome = items.outcome;
        rest.error = items.error;
    }
    return rest;
}

}  // namespace sorvanta
