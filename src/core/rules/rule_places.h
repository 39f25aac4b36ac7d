#pragma once

#include <filesystem>
#include <optional>

#include "core/records/clean_filter.h"

namespace sorvanta {

// Where a rule takes nothing but junk by the closed list of junk kinds, whatever its entry says:
// a person's known folders and LocalLow's game folders (placed by the caller for the whole
// target), SSH's and GnuPG's folders, wallets and a Store package's LocalState, RoamingState or
// Settings (found by name in every entry's path).

// The outermost folder on the path that is one of the places found by name ("...\.ssh",
// "...\Roaming\Electrum", "...\Packages\App_8wekyb3d8bbwe\LocalState"), if any.
std::optional<std::filesystem::path> personal_place_on(const std::filesystem::path& path);

// Whether a file inside the place root is junk by the closed list: a log, temporary or dump
// extension, or a junk kind of name (a cache's entry, a rotated log) below a folder with a junk
// name at or inside root ("My Games\X\Logs").
bool junk_inside(const std::filesystem::path& root, const std::filesystem::path& file);

// The test a rule's filter keeps with: every file in such a place that is not junk_inside it.
// root: the place the whole target lies in, when the caller knows it; otherwise each entry's own
// path is searched for one.
CleanFilter::PreciousTest personal_place_test(std::optional<std::filesystem::path> root);

}  // namespace sorvanta
