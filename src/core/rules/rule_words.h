#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/models.h"

namespace sorvanta {

// How a rules file's words are judged. Community rules clean privacy traces as well as junk; this
// is a disk cleaner, so only what plainly takes disk space for nothing is taken, and the unknown is
// kept.

// Whether an entry's name or section names what a person would miss: histories, cookies,
// sessions, recent files, passwords, form data, settings, saved games and the like.
bool names_personal_data(std::string_view text);

// Whether an entry's name says it is about caches, logs, crash reports or dumps, temporary files,
// update files or shader caches, so that every one of its FileKeys counts.
bool names_junk(std::string_view text);

// Whether a folder's own name is one programs give caches, logs, temporary files, crash reports,
// dumps or their own update downloads.
bool is_junk_folder(const std::filesystem::path& name);

// Whether a file pattern takes only logs, temporary files, dumps, crash reports or cache files
// ("*.log", "*log*.txt", "*.tmp", "*.dmp", "*.crash", "cache.db").
bool is_junk_pattern(std::string_view pattern);

// The names, as globs, of files and folders that hold what a person or a program would miss
// (browsing history, certificates, site data, sign-ins, locks of running programs), which a
// community rule may sweep up with a cache: kept out of every rule's target, whatever its pattern.
const std::vector<std::string>& personal_entry_names();

// Whether a folder's name is among personal_entry_names(): a rule that reaches below it is not
// about junk.
bool is_personal_folder(const std::filesystem::path& name);

// The group an entry's targets join, from its LangSecRef or Section: browsers, Windows, developer
// tools, and every other program (games too) among the applications.
CategoryType rule_category(std::string_view lang_sec_ref, std::string_view section);

}  // namespace sorvanta
