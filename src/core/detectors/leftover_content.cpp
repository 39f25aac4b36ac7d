#include "core/detectors/leftover_content.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/safety/precious_files.h"
#include "core/text/junk_words.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Crashpad keeps its reports' index and its client's settings beside them.
constexpr std::array<std::string_view, 2> CRASHPAD_RECORDS{"settings.dat", "metadata"};

bool all_of_chars(std::string_view text, bool (*test)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "app.log.1", "app.log.old", "app.log.gz": a log its program has rotated.
bool is_rotated_log(std::string_view name) {
    const auto at = name.rfind(".log.");
    if (at == std::string_view::npos || at == 0) {
        return false;
    }
    const std::string_view tail = name.substr(at + 5);
    return all_of_chars(tail, is_digit) || tail == "old" || tail == "gz";
}

// Chromium's disk caches: the blockfile backend's index, data_N and f_XXXXXX files, the simple
// backend's <16 hex>_0, _1 and _s entries and its index.
bool is_chromium_cache_file(std::string_view name) {
    if (name == "index" || name == "the-real-index") {
        return true;
    }
    if (name.starts_with("data_")) {
        return all_of_chars(name.substr(5), is_digit);
    }
    if (name.starts_with("f_")) {
        return name.size() == 8 && all_of_chars(name.substr(2), is_hex);
    }
    return name.size() == 18 && all_of_chars(name.substr(0, 16), is_hex) && name[16] == '_' &&
           (name[17] == '0' || name[17] == '1' || name[17] == 's');
}

struct PendingFolder {
    std::filesystem::path path;
    bool inside_junk_folder = false;
};

}  // namespace

bool is_junk_folder_name(const std::filesystem::path& name) {
    const std::string lowered = lower_case_name(name);
    return junk_words::holds(junk_words::FOLDER_NAMES, lowered);
}

bool has_junk_extension(const std::filesystem::path& name) {
    const std::string lowered = lower_case_name(name);
    const auto dot = lowered.rfind('.');
    // ".log" alone is a name with no extension, as Windows sees it.
    if (dot == std::string::npos || lowered.find_first_not_of('.') >= dot) {
        return false;
    }
    const std::string_view extension = std::string_view(lowered).substr(dot);
    return junk_words::holds(junk_words::FILE_EXTENSIONS, extension);
}

bool has_junk_file_kind(const std::filesystem::path& name, const std::filesystem::path& parent) {
    if (has_junk_extension(name)) {
        return true;
    }
    const std::string lowered = lower_case_name(name);
    if (is_chromium_cache_file(lowered) || is_rotated_log(lowered) || is_known_cache_database(name)) {
        return true;
    }
    // A hash names one entry of a cache; a number, one shard of it.
    if ((lowered.size() >= 16 && all_of_chars(lowered, is_hex)) || (lowered.size() <= 12 && all_of_chars(lowered, is_digit))) {
        return true;
    }
    return lower_case_name(parent) == "crashpad" &&
           std::find(CRASHPAD_RECORDS.begin(), CRASHPAD_RECORDS.end(), lowered) != CRASHPAD_RECORDS.end();
}

std::optional<DisposableTree> disposable_tree(const std::filesystem::path& folder, std::int64_t changed_after) {
    DisposableTree tree;
    std::vector<PendingFolder> pending{{folder, false}};
    while (!pending.empty()) {
        const PendingFolder current = std::move(pending.back());
        pending.pop_back();
        bool kept = false;
        const bool complete = list_directory(current.path, [&](const ListedEntry& entry) {
            if (kept) {
                return;
            }
            if (entry.kind == EntryKind::DIRECTORY) {
                if (is_precious_folder(entry.name)) {
                    kept = true;
                    return;
                }
                pending.push_back({current.path / entry.name,
                                   current.inside_junk_folder || is_junk_folder_name(entry.name)});
                return;
            }
            const bool file = entry.kind == EntryKind::FILE;
            // A link is removed, never followed: inside a junk folder it is as disposable as the rest.
            const bool junk = file ? has_junk_extension(entry.name) ||
                                         (current.inside_junk_folder &&
                                          has_junk_file_kind(entry.name, current.path.filename()))
                                   : current.inside_junk_folder;
            if (!junk || entry.modified_seconds > changed_after ||
                (file && is_precious_entry(current.path / entry.name, false))) {
                kept = true;
                return;
            }
            tree.stats.total_bytes += entry.size_bytes;
            tree.stats.file_count += entry.kind == EntryKind::FILE ? 1 : 0;
            tree.newest_change_seconds = std::max(tree.newest_change_seconds, entry.modified_seconds);
        });
        if (kept || !complete) {
            return std::nullopt;
        }
    }
    return tree;
}

}  // namespace sorvanta
