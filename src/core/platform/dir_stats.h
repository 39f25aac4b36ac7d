#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace sorvanta {

struct DirStats {
    std::int64_t total_bytes = 0;
    std::int64_t file_count = 0;

    friend bool operator==(const DirStats&, const DirStats&) = default;
};

inline constexpr int DEFAULT_MAX_DEPTH = 10;

// Sums the sizes of the regular files below path, the folder itself being depth 1: a folder
// deeper than max_depth is not listed. Links are neither followed nor counted (a path that is
// itself a link measures zero), and whatever cannot be listed or examined is passed over. Sizes
// come from the listings; no file is opened. A large tree is shared with helper threads, more
// than there are cores: on a cold disk they wait side by side.
DirStats get_dir_stats(const std::filesystem::path& path, int max_depth = DEFAULT_MAX_DEPTH);

// What a listing says an entry is. Links, junctions, devices and the like are OTHER.
enum class EntryKind { FILE, DIRECTORY, OTHER };

struct ListedEntry {
    std::filesystem::path name;
    EntryKind kind = EntryKind::OTHER;
    // The entry's own size for a FILE, 0 otherwise.
    std::int64_t size_bytes = 0;
    // When a FILE's content, or a DIRECTORY's list of entries, last changed, in seconds since
    // 1970-01-01 UTC; 0 otherwise.
    std::int64_t modified_seconds = 0;
};

// Visits the entries of one folder in listing order, without following links among them ("."
// and ".." left out). An entry that vanishes or cannot be examined is skipped. Returns false when
// the folder could not be listed to its end; the entries visited before the failure stand.
bool list_directory(const std::filesystem::path& dir, const std::function<void(const ListedEntry&)>& visit);

// The same entries with their kind alone (sizes and times left 0), for a walk that needs only names
// and kinds: where the listing itself tells each entry's kind (POSIX's d_type) no entry is examined
// on its own, which is most of a listing's cost; elsewhere it is list_directory.
bool list_kinds(const std::filesystem::path& dir, const std::function<void(const ListedEntry&)>& visit);

// The path itself, a link at its end not followed; nothing when it does not exist or cannot be
// examined. The name of the result is the path's last component.
std::optional<ListedEntry> examine_path(const std::filesystem::path& path);

// Lets a test act between reading a listing and taking the sizes of its entries, such as making
// a file vanish. Null by default; set it only while no measurement runs.
using ListingReadHook = void (*)();
void set_listing_read_hook(ListingReadHook hook);

}  // namespace sorvanta
