#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/platform/dir_stats.h"

namespace sorvanta {

// What a folder that looks abandoned holds, when all of it is junk by evidence.
struct DisposableTree {
    DirStats stats;
    // When the newest of its files last changed, in seconds since 1970-01-01 UTC.
    std::int64_t newest_change_seconds = 0;
};

// Whether the name is one a program gives a folder of caches, logs, temporary files or crash
// reports ("Cache", "Code Cache", "GPUCache", "logs", "tmp", "Crashpad"...), compared without
// regard to case.
bool is_junk_folder_name(const std::filesystem::path& name);

// Whether the file name ends in the extension of a log, a temporary file or a memory dump
// (".log", ".tmp", ".temp", ".dmp", ".etl"), without regard to case.
bool has_junk_extension(const std::filesystem::path& name);

// Whether the file's own name is one caches give their files, inside a folder named parent:
// Chromium's blockfile ("index", "data_3", "f_00a1b2") and simple cache ("0123456789abcdef_0",
// "the-real-index") entries, names that are a hash ("3F2A...", 16 hex digits or more) or a shard's
// number ("000017"), rotated logs ("app.log.1"), cache databases by their well-known names
// ("iconcache.db") and Crashpad's own records ("settings.dat", "metadata" in "Crashpad"); and
// every name with a junk extension.
bool has_junk_file_kind(const std::filesystem::path& name, const std::filesystem::path& parent);

// The folder's whole size, when every file in it is junk by evidence: where it lies and what it
// is both say so. A file with a junk extension is junk anywhere; any other file only when it lies
// below a folder with a junk name (inside the folder, not the folder itself) and its own name is
// of a junk kind. A closed description of junk, never a list of what is precious: a program, a
// database, a key, a save, a settings or session file, an unknown file below "Cache", a file whose
// first bytes say it is someone's (is_precious_entry), a folder of saves or keys, a link outside a
// junk folder, a file changed after changed_after or a folder that could not be listed to its
// end, and the answer is nothing. The walk stops at the first such entry.
std::optional<DisposableTree> disposable_tree(const std::filesystem::path& folder, std::int64_t changed_after);

}  // namespace sorvanta
