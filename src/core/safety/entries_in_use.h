#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/dir_stats.h"

namespace sorvanta {

// Anything in a temporary folder written within this period may belong to a program at work: an
// installer unpacks its payload there and runs from it minutes later.
inline constexpr std::chrono::hours IN_USE_PERIOD{24};

// Seconds since 1970-01-01 UTC, the unit listings give change times in.
std::int64_t seconds_since_epoch(std::chrono::system_clock::time_point time);

// Why an entry of a temporary folder is left where it is.
enum class InUse {
    NO,
    CHANGED_RECENTLY,       // it, or something in it, changed within IN_USE_PERIOD
    STARTED_AT_SIGN_IN,     // a Run or RunOnce command names it
    UNREADABLE,             // a folder in it could not be listed to its end: its age is unknown
};

// One entry at the top of a temporary folder, as the scan sees it.
struct TopEntry {
    InUse in_use = InUse::NO;
    // What a clean would remove: nothing for an entry in use.
    DirStats stats;
};

// Which entries at the top of a temporary folder a scan and a clean leave alone. The evidence is
// positive on both sides: recent changes (of files and of folders, at any depth) and the sign-in
// commands, compared with the entry's name as a whole path component without regard to case.
class EntriesInUse {
public:
    // startup_commands: the lower-cased Run and RunOnce commands; now: the moment judged from.
    EntriesInUse(std::vector<std::string> startup_commands, std::chrono::system_clock::time_point now);

    // The entry named in folder, listed as entry: whether it is in use, and otherwise its size
    // within max_depth levels (the entry itself being level 1), as get_dir_stats measures.
    TopEntry examine(const std::filesystem::path& folder, const ListedEntry& entry, int max_depth) const;

    // Whether the entry at path is in use now; a path that cannot be examined is not.
    bool in_use(const std::filesystem::path& path) const;

private:
    bool named_at_sign_in(const std::filesystem::path& name) const;
    // Why the folder is in use, from what is inside it; sizes are added to stats down to max_depth.
    InUse use_inside(const std::filesystem::path& folder, int max_depth, DirStats& stats) const;

    std::vector<std::string> startup_commands_;
    std::int64_t changed_after_;
};

// How many entries were left alone, by reason.
struct KeptInUse {
    std::int64_t changed_recently = 0;
    std::int64_t started_at_sign_in = 0;
    std::int64_t unreadable = 0;

    void add(InUse reason);
    std::int64_t total() const { return changed_recently + started_at_sign_in + unreadable; }
    // "Kept 2 items changed in the last 24 hours", "Kept 1 item a sign-in command runs from",
    // "Kept 1 item that could not be read in full", joined with "; "; empty when nothing was kept.
    std::string note() const;
};

}  // namespace sorvanta
