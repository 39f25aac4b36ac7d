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

// The folder's whole size, when every file in it is junk by evidence: it lies below a folder
// with a junk name (inside the folder, not the folder itself) or has a junk extension. A closed
// description of junk, never a list of what is precious: a program, a database, a key, a save, a
// settings or session file, a file with no extension, a link outside a junk folder, a file
// changed after changed_after or a folder that could not be listed to its end, and the answer is
// nothing. The walk stops at the first such entry.
std::optional<DisposableTree> disposable_tree(const std::filesystem::path& folder, std::int64_t changed_after);

}  // namespace sorvanta
