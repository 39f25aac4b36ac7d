/*
 * Decides whether a file or folder is someone's own, from its folded name and, for files, from the
 * first bytes. The full path runs through is_precious_entry: a folder is judged by name alone, a
 * file by the name tables and then, only if they say nothing, by a read handed to head_kind. A
 * database header is the weaker verdict, which a well-known cache name overrules. The constant
 * tables are all that the functions share, so they can be called in any order.
 */
#include "core/safety/precious_files.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/platform/file_head.h"
#include "core/text/path_text.h"
#include "core/text/utf8.h"

namespace sorvanta {

namespace {

// Names whole, folded: keys and their companions, wallets, settings files programs read back.
constexpr auto PRECIOUS_NAMES = std::to_array<std::string_view>({
    "authorized_keys", "known_hosts",   "identity",       "config",           "wallet.dat",     "default_wallet",
    "secring.gpg",     "pubring.kbx",   "pubring.gpg",    "trustdb.gpg",      "settings.json",  "keybindings.json",
    "prefs.js",        "user.js",       "preferences",    "secure preferences", "local state",  ".gitconfig",
    ".npmrc",          ".netrc",        "credentials",    "bookmarks",
});

// OpenSSH names its keys id_<algorithm>, and a key's ".pub" or a copy's suffix follows.
constexpr auto KEY_NAME_STARTS = std::to_array<std::string_view>({"id_rsa", "id_dsa", "id_ecdsa", "id_ed25519"});

// Compared whole with the last extension of a folded name, so each entry must be lower-case and
// keep its leading dot: "Report.DOCX" is looked up as ".docx".
constexpr auto PRECIOUS_EXTENSIONS = std::to_array<std::string_view>({
    // Keys, certificates with their keys, password databases, wallets.
    ".ppk", ".pem", ".key", ".pfx", ".p12", ".gpg", ".pgp", ".asc", ".kdbx", ".kdb", ".keyx", ".keystore", ".jks",
    ".wallet", ".ovpn",
    // Documents.
    ".doc", ".docx", ".docm", ".dot", ".dotx", ".xls", ".xlsx", ".xlsm", ".xlsb", ".ppt", ".pptx", ".pptm", ".odt",
    ".ods", ".odp", ".odg", ".odf", ".rtf", ".pdf", ".md", ".tex", ".epub", ".pages", ".numbers", ".mdb", ".accdb",
    // Mail.
    ".mbox", ".mbx", ".eml", ".msg", ".pst", ".ost",
    // Saved games.
    ".sav", ".save", ".savegame", ".sl2", ".ess",
    // Settings.
    ".ini", ".config", ".conf", ".cfg", ".toml", ".yaml", ".yml", ".plist", ".reg",
    // Source code (".ts" left out: it is also a streamed video's segment, which caches hold by
    // the thousand).
    ".c", ".cc", ".cpp", ".cxx", ".c++", ".h", ".hh", ".hpp", ".hxx", ".cs", ".java", ".kt", ".kts", ".go", ".rs",
    ".py", ".rb", ".js", ".mjs", ".cjs", ".tsx", ".jsx", ".swift", ".m", ".mm", ".php", ".pl", ".pm", ".sh",
    ".bash", ".zsh", ".ps1", ".psm1", ".bat", ".cmd", ".lua", ".sql", ".scala", ".vue", ".svelte", ".dart", ".zig",
    ".asm", ".r", ".jl", ".hs", ".ml", ".ex", ".exs", ".erl", ".clj", ".fs", ".vb", ".f90", ".ipynb", ".cmake",
    ".gradle", ".proto",
});

// Matched against the whole folded name, never a part of it: "Saved Games" matches, "config-old"
// does not. Entries must be lower-case.
constexpr auto PRECIOUS_FOLDERS = std::to_array<std::string_view>({
    "private-keys-v1.d", ".ssh",  ".gnupg", "gnupg",  "wallets",  "savegames", "saved games", "savedgames",
    "saves",             "savedata", "user",   "settings", "config", "configs", "preferences",
});

// DATABASE stands apart from PRECIOUS because both caches and valuable data use these formats: the
// file's name may still overrule it, while PRECIOUS is final.
enum class HeadKind { NONE, DATABASE, PRECIOUS };

bool holds(std::string_view head, std::string_view part) { return head.find(part) != std::string_view::npos; }

// Berkeley DB (Bitcoin Core's and many wallets' format) keeps its magic number at byte 12, in
// the writer's byte order: btree, hash and queue files.
bool berkeley_db(std::string_view head) {
    // The magic takes up bytes 12 to 15, so 16 bytes are the least that can match. Without this
    // test substr would throw on a head shorter than 12.
    if (head.size() < 16) {
        return false;
    }
    const std::string_view magic = head.substr(12, 4);
    // The lengths are given because the values contain zero bytes: built from a plain C string, a
    // view would end at the first zero, and those that begin with one would be empty.
    static constexpr auto MAGICS = std::to_array<std::string_view>({
        std::string_view("\x62\x31\x05\x00", 4), std::string_view("\x00\x05\x31\x62", 4),
        std::string_view("\x61\x15\x06\x00", 4), std::string_view("\x00\x06\x15\x61", 4),
        std::string_view("\x53\x22\x04\x00", 4), std::string_view("\x00\x04\x22\x53", 4)});
    return std::find(MAGICS.begin(), MAGICS.end(), magic) != MAGICS.end();
}

// Office Open XML writes "[Content_Types].xml" first and OpenDocument "mimetype": the name of the
// zip's first local header, at byte 30, is enough.
bool office_container(std::string_view head) {
    if (head.size() < 30 || !head.starts_with("PK\x03\x04")) {
        return false;
    }
    // The name's length is stored low byte first: 0x13 0x00 gives 19, the length of
    // "[Content_Types].xml". The casts to unsigned char keep a byte above 0x7F from turning
    // negative and setting all the higher bits.
    const std::size_t length =
        static_cast<unsigned char>(head[26]) | (static_cast<std::size_t>(static_cast<unsigned char>(head[27])) << 8);
    // substr stops at the end of the head, whatever length the header claims. A head of 64 bytes
    // shows up to 34 bytes of the name, enough for the longest entry's 19; a head of exactly 30
    // gives an empty name, which matches nothing.
    const std::string_view name = head.substr(30, length);
    static constexpr auto FIRST_NAMES = std::to_array<std::string_view>({"[Content_Types].xml", "mimetype", "_rels/",
                                                                 "docProps/", "word/", "xl/", "ppt/"});
    return std::any_of(FIRST_NAMES.begin(), FIRST_NAMES.end(),
                       [&](std::string_view first) { return name.starts_with(first); });
}

HeadKind head_kind(std::string_view head) {
    // The length 16 takes in the header's closing zero byte, which a view made from a plain C
    // string would drop. Databases are settled before the other formats are tried.
    if (head.starts_with(std::string_view("SQLite format 3\0", 16)) ||
        head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        // An SQLite database, or a compound file (Office 97 documents, Outlook messages, Thumbs.db).
        return HeadKind::DATABASE;
    }
    // Two searches are needed because the key's type stands between the parts, as in "-----BEGIN
    // RSA PRIVATE KEY-----". Both parts must lie within the head; a certificate's BEGIN line lacks
    // the second and does not count.
    const bool pem = holds(head, "-----BEGIN ") && holds(head, "PRIVATE KEY");
    const bool key = pem || head.starts_with("openssh-key-v1") || head.starts_with("PuTTY-User-Key-File-") ||
                     holds(head, "private-key");
    // A JSON wallet must open with a brace, after blanks if any, and show one of the field names
    // within the head. The npos test comes first so that an empty or blank head is never indexed.
    const bool wallet = berkeley_db(head) || head.starts_with("QklFMQ") || head.starts_with("BIE1") ||
                        (head.find_first_not_of(" \t\r\n") != std::string_view::npos &&
                         head[head.find_first_not_of(" \t\r\n")] == '{' &&
                         (holds(head, "\"seed_version\"") || holds(head, "\"wallet_type\"") ||
                          holds(head, "\"addr_history\"") || holds(head, "\"keystore\"")));
    const bool keepass = head.starts_with("\x03\xD9\xA2\x9A");
    const bool document = office_container(head) || head.starts_with("%PDF-") || head.starts_with("!BDN");
    // An mbox starts with its first message's "From " line, a saved message with its headers.
    const bool mail = head.starts_with("From ") || head.starts_with("Return-Path: ") ||
                      head.starts_with("Received: ") || head.starts_with("MIME-Version: ") ||
                      head.starts_with("Delivered-To: ");
    return key || wallet || keepass || document || mail ? HeadKind::PRECIOUS : HeadKind::NONE;
}

std::string folded_name(const std::filesystem::path& name) { return ascii_lower(path_to_utf8(name.filename())); }

// The extension as Windows sees it: "a.log" has one, ".log" alone does not.
std::string_view extension_of(std::string_view name) {
    // When only dots stand before the last dot, there is no extension: for ".log" the first other
    // character is at 1 and the dot at 0. ".a.log" has them at 1 and 2 and yields ".log". The
    // result is a view into name, which must outlive it.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || name.find_first_not_of('.') >= dot) {
        return {};
    }
    return name.substr(dot);
}

}  // namespace

// A database counts as precious here even if it is a cache, since bytes alone cannot tell the two
// apart; is_precious_entry makes that distinction with the name.
bool head_says_precious(std::string_view head) { return head_kind(head) != HeadKind::NONE; }

bool name_says_precious(const std::filesystem::path& name) {
    const std::string folded = folded_name(name);
    // Whole names are compared for equality, key names only by their start, so "id_rsa.pub" and
    // "id_rsa_old" are kept along with "id_rsa".
    if (std::find(PRECIOUS_NAMES.begin(), PRECIOUS_NAMES.end(), folded) != PRECIOUS_NAMES.end() ||
        std::any_of(KEY_NAME_STARTS.begin(), KEY_NAME_STARTS.end(),
                    [&](std::string_view start) { return folded.starts_with(start); })) {
        return true;
    }
    const std::string_view extension = extension_of(folded);
    return !extension.empty() &&
           std::find(PRECIOUS_EXTENSIONS.begin(), PRECIOUS_EXTENSIONS.end(), extension) != PRECIOUS_EXTENSIONS.end();
}

bool is_precious_folder(const std::filesystem::path& name) {
    const std::string folded = folded_name(name);
    return std::find(PRECIOUS_FOLDERS.begin(), PRECIOUS_FOLDERS.end(), folded) != PRECIOUS_FOLDERS.end();
}

bool is_known_cache_database(const std::filesystem::path& name) {
    const std::string folded = folded_name(name);
    if (folded == "thumbs.db" || folded == "ehthumbs.db") {
        return true;
    }
    // Only these extensions qualify, so a cache-like name alone is not enough: "cache.dat" with an
    // SQLite header stays precious.
    const std::string_view extension = extension_of(folded);
    if (extension != ".db" && extension != ".sqlite" && extension != ".sqlite3") {
        return false;
    }
    // The stem is the name without its extension: "webcache.sqlite" gives "webcache", accepted by
    // its ending, and "thumbcache_256.db" gives "thumbcache_256", accepted by its start.
    const std::string_view stem = std::string_view(folded).substr(0, folded.size() - extension.size());
    return stem.ends_with("cache") || stem.starts_with("thumbcache_") || stem.starts_with("iconcache_");
}

bool is_precious_entry(const std::filesystem::path& entry, bool folder) {
    if (folder) {
        return is_precious_folder(entry.filename());
    }
    if (name_says_precious(entry.filename())) {
        return true;
    }
    const HeadKind kind = head_kind(read_file_head(entry, PRECIOUS_HEAD_BYTES));
    // A compound file also arrives as DATABASE: an old Office document under an unlisted extension
    // is kept, while "Thumbs.db" is let go by its name.
    return kind == HeadKind::PRECIOUS || (kind == HeadKind::DATABASE && !is_known_cache_database(entry.filename()));
}

}  // namespace sorvanta
