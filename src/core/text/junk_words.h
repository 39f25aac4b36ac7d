#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The one closed set of words that name junk: folders programs keep what they make again or never
// read back in, and the extensions of such files. The leftover rule, the rules files and any
// detector that judges a folder by its name draw on these lists and keep no list of their own.
// Every word is lower-case ASCII; callers fold a name before asking.
namespace sorvanta::junk_words {

// Whole names programs and their frameworks (Chromium, Electron, CEF, game engines, Windows Error
// Reporting) give folders whose content is made again or is of no use once the program is gone.
// The strictest list: a leftover folder is taken on it alone.
inline constexpr std::array<std::string_view, 20> FOLDER_NAMES{
    "cache",     "caches",           "code cache",      "gpucache",    "dawncache",
    "dawngraphitecache", "dawnwebgpucache", "shadercache", "grshadercache", "htmlcache",
    "cacheddata", "logs",            "log",             "tmp",         "temp",
    "crashpad",  "crashdumps",       "crashes",         "crash reports", "d3dscache",
};

// Whole names of folders programs keep junk in that no word of theirs tells: an app's own update
// downloads, Windows Error Reporting's and Office's caches, the certificate-revocation cache, dumps,
// and TempState, the temporary folder Windows gives every Store app. A folder a rule names counts
// on these beside FOLDER_NAMES.
inline constexpr std::array<std::string_view, 11> NAMED_FOLDER_NAMES{
    "update",   "updates", "updater",   "live reports", "cacheduserdictionaries", "cryptneturlcache",
    "dump",     "dumps",   "minidumps", "logfiles",     "tempstate",
};

// How a folder's name starts when it holds crash reports ("CrashReports", "crash_dumps").
inline constexpr std::string_view CRASH_PREFIX = "crash";

// The first words that make a folder's name plainly junk: "tempDir", "Temporary Files",
// "tmpImageFolder", a folder a program named for its temporary files, whatever follows.
inline constexpr std::array<std::string_view, 3> FOLDER_FIRST_WORDS{"temp", "temporary", "tmp"};

// The last words that make a folder's name plainly junk ("EventsCache", "ErrorLogs").
inline constexpr std::array<std::string_view, 13> FOLDER_LAST_WORDS{
    "cache", "caches", "log", "logs", "logfiles", "temp", "tmp", "crashes", "crashdumps", "crashreports", "dumps",
    "minidumps", "crashpad",
};

// The extensions of a log, a temporary file or a memory dump, dot included.
inline constexpr std::array<std::string_view, 5> FILE_EXTENSIONS{".log", ".tmp", ".temp", ".dmp", ".etl"};

// Phrases in an entry's name (a rules file's) that say all it names takes disk space for nothing:
// a program makes it again or never reads it back.
inline constexpr std::array<std::string_view, 20> ENTRY_PHRASES{
    "cache",     "caches",    "shadercache", "log",         "logs",      "logfiles",   "crash",
    "crashes",   "crashdumps", "crashreports", "dump",      "dumps",     "minidumps",  "temp",
    "tmp",       "temporary", "update files", "updater files", "installer files", "error reports",
};

template <std::size_t N>
constexpr bool holds(const std::array<std::string_view, N>& words, std::string_view folded) {
    return std::find(words.begin(), words.end(), folded) != words.end();
}

}  // namespace sorvanta::junk_words
