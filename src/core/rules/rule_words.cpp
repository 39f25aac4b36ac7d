#include "core/rules/rule_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/detectors/leftover_content.h"
#include "core/text/glob.h"
#include "core/text/junk_words.h"
#include "core/text/path_text.h"
#include "core/text/utf8.h"

namespace sorvanta {

namespace {

// The words of a text, ASCII letters folded, split at everything but letters and digits.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            words.back() += static_cast<char>(c - 'A' + 'a');
        } else if (letter || (static_cast<unsigned char>(c) & 0x80) != 0) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

using Phrases = std::vector<std::vector<std::string>>;

// Each phrase (words separated by single spaces) as its words, split once: a rules file of a
// million entries asks about every entry's name.
template <std::size_t N>
Phrases words_of_each(const std::array<std::string_view, N>& phrases) {
    Phrases split;
    for (const std::string_view phrase : phrases) {
        split.push_back(words_of(phrase));
    }
    return split;
}

// Whether the words hold the phrase as a run.
bool holds_phrase(const std::vector<std::string>& words, const std::vector<std::string>& wanted) {
    if (wanted.empty() || wanted.size() > words.size()) {
        return false;
    }
    return std::search(words.begin(), words.end(), wanted.begin(), wanted.end()) != words.end();
}

bool holds_any(std::string_view text, const Phrases& phrases) {
    const std::vector<std::string> words = words_of(text);
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](const std::vector<std::string>& phrase) { return holds_phrase(words, phrase); });
}

template <std::size_t N>
bool holds_any(std::string_view text, const std::array<std::string_view, N>& phrases) {
    return holds_any(text, words_of_each(phrases));
}

// What a person would miss after a clean, or what only a privacy tool has reason to remove.
constexpr std::array<std::string_view, 47> PERSONAL_DATA{
    "history",     "histories",   "cookie",       "cookies",      "session",      "sessions",
    "recent",      "recently",    "mru",          "mrus",         "password",     "passwords",
    "form data",   "formdata",    "autocomplete", "autofill",     "jump list",    "jump lists",
    "jumplist",    "jumplists",   "thumbnail",    "thumbnails",   "thumbcache",   "saved games",
    "savegames",   "saves",       "settings",     "preferences",  "prefs",        "config",
    "configs",     "configuration", "bookmarks",  "favorites",    "favourites",   "downloads",
    "backup",      "backups",     "login",        "logins",       "web data",     "local storage",
    "site data",   "indexeddb",   "databases",    "tabs",         "extensions",
};

constexpr std::array<std::string_view, 14> JUNK_PATTERNS{
    "*.log*", "*.log.*", "*.log?",      "log",   "log.old",   "*.mdmp",     "*.cache",
    "*.log.old", "*.etl*", "logfile.txt", "*log*.txt", "*-logs.txt", "*.crash", "cache.db",
};

// The last word of a name, folded: words end at anything but letters and digits and where a
// lower-case letter meets an upper-case one ("ErrorLogs" ends with "logs", "LogMeIn" with "in").
std::string last_word_of(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && !std::isalnum(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    std::size_t start = end;
    while (start > 0 && std::isalnum(static_cast<unsigned char>(text[start - 1]))) {
        const bool boundary = std::isupper(static_cast<unsigned char>(text[start - 1])) && start < end &&
                              std::islower(static_cast<unsigned char>(text[start]));
        --start;
        if (boundary) {
            break;
        }
    }
    return ascii_lower(text.substr(start, end - start));
}

// The first word of a name, folded, split as last_word_of splits ("tmpImageFolder" starts with "tmp").
std::string first_word_of(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !std::isalnum(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    std::size_t end = start;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) {
        const bool boundary = end > start && std::islower(static_cast<unsigned char>(text[end - 1])) &&
                              std::isupper(static_cast<unsigned char>(text[end]));
        if (boundary) {
            break;
        }
        ++end;
    }
    return ascii_lower(text.substr(start, end - start));
}

constexpr std::array<std::string_view, 16> BROWSER_LANG_SEC_REFS{
    "3001", "3005", "3006", "3026", "3027", "3028", "3029", "3032",
    "3033", "3034", "3035", "3037", "3038", "3039", "3043", "3044",
};

// Seen swept up by the community's "Caches" entries: Chromium's Visited Links and site storage,
// Firefox's certificate and key stores, and the like.
const std::vector<std::string> PERSONAL_ENTRY_NAMES{
    "visited links", "history", "history-journal", "history provider cache", "cookies", "cookies-journal",
    "login data*", "web data*", "top sites*", "shortcuts*", "favicons*", "bookmarks*", "preferences",
    "secure preferences", "local state", "current session", "current tabs", "last session", "last tabs",
    "transportsecurity", "network persistent state", "cert*.db", "key*.db", "pkcs11.txt", "logins*.json",
    "places.sqlite*", "formhistory.sqlite*", "cookies.sqlite*", "webappsstore.sqlite*", "permissions.sqlite*",
    "content-prefs.sqlite*", "favicons.sqlite*", "storage.sqlite*", "sessionstore*", "clientauthrememberlist.txt",
    "sitesecurityservicestate*", "prefs.js", "user.js", "xulstore.json", "extensions.json", "addons.json",
    "handlers.json", "containers.json", "parent.lock", "lock", "lockfile", "singletonlock", "*.lock",
    "service worker", "file system", "gcm store", "platform notifications", "edgepushstorage", "storage",
    "local storage", "session storage", "indexeddb", "databases", "extension state", "local extension settings",
    "sync extension settings", "sync data", "sessions", "sessionstore-backups", "bookmarkbackups", "saves",
    "saved games", "backup", "backups", "*.kdbx", "wallet.dat",
    // A database's own parts: a journal may be what recovers it after a crash, and a LevelDB
    // without its CURRENT or MANIFEST is lost.
    "*-journal", "*-wal", "*-shm", "current", "manifest-*", "*.ldb", "servercertificate",
    "notificationstore.json", "serviceworker.txt",
};

}  // namespace

const std::vector<std::string>& personal_entry_names() { return PERSONAL_ENTRY_NAMES; }

bool is_personal_folder(const std::filesystem::path& name) {
    // Asked for every folder a rule names: the patterns are read once.
    static const std::vector<Glob> patterns(PERSONAL_ENTRY_NAMES.begin(), PERSONAL_ENTRY_NAMES.end());
    const std::string folded = lower_case_name(name);
    return std::any_of(patterns.begin(), patterns.end(), [&](const Glob& pattern) { return pattern.matches(folded); });
}

bool names_personal_data(std::string_view text) {
    static const Phrases phrases = words_of_each(PERSONAL_DATA);
    return holds_any(text, phrases);
}

bool names_junk(std::string_view text) {
    static const Phrases phrases = words_of_each(junk_words::ENTRY_PHRASES);
    return holds_any(text, phrases);
}

bool is_junk_folder(const std::filesystem::path& name) {
    if (is_junk_folder_name(name)) {
        return true;
    }
    const std::string lowered = lower_case_name(name);
    if (lowered.starts_with(junk_words::CRASH_PREFIX) || junk_words::holds(junk_words::NAMED_FOLDER_NAMES, lowered)) {
        return true;
    }
    // A rule names its folders one by one, and programs name their caches by what they cache
    // ("EventsCache", "ErrorLogs", "background_cache", "fontcache"). Only the name's last word
    // counts: "LogMeIn" or "TempleRun" are programs, not junk.
    // "tempDir", "Temporary Files", "tmpImageFolder": a folder a program named for its temporary
    // files, whatever follows.
    if (junk_words::holds(junk_words::FOLDER_FIRST_WORDS, first_word_of(path_to_utf8(name)))) {
        return true;
    }
    const std::string last = last_word_of(path_to_utf8(name));
    return junk_words::holds(junk_words::FOLDER_LAST_WORDS, last) ||
           (last.size() > 5 && (last.ends_with("cache") || last.ends_with("caches")));
}

bool is_junk_pattern(std::string_view pattern) {
    if (has_junk_extension(path_from_utf8(pattern))) {
        return true;
    }
    const std::string folded = ascii_lower(pattern);
    // Rotated logs ("*.log*", "*.log.1"), logs kept as text ("log.txt", "*_log.txt"), LevelDB's
    // own logs, minidumps and cache files.
    return std::find(JUNK_PATTERNS.begin(), JUNK_PATTERNS.end(), folded) != JUNK_PATTERNS.end() ||
           folded.ends_with("log.txt");
}

CategoryType rule_category(std::string_view lang_sec_ref, std::string_view section) {
    if (std::find(BROWSER_LANG_SEC_REFS.begin(), BROWSER_LANG_SEC_REFS.end(), lang_sec_ref) !=
        BROWSER_LANG_SEC_REFS.end()) {
        return CategoryType::BROWSER_CACHE;
    }
    if (lang_sec_ref == "3025" || lang_sec_ref == "3031") {
        return CategoryType::SYSTEM_JUNK;
    }
    if (!lang_sec_ref.empty()) {
        return CategoryType::APP_LEFTOVERS;
    }
    if (holds_any(section, std::array<std::string_view, 2>{"browser", "browsers"})) {
        return CategoryType::BROWSER_CACHE;
    }
    if (holds_any(section, std::array<std::string_view, 6>{"windows", "system", "gpu", "graphics", "drivers", "shaders"})) {
        return CategoryType::SYSTEM_JUNK;
    }
    if (holds_any(section, std::array<std::string_view, 4>{"development", "developer", "developers", "programming"})) {
        return CategoryType::DEV_CACHE;
    }
    return CategoryType::APP_LEFTOVERS;
}

}  // namespace sorvanta
