#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sorvanta {

// UTF-8 text of a path, for display only. Never throws: bytes or UTF-16 units that are not valid
// Unicode become U+FFFD, while the path itself (used for every file operation) stays untouched.
std::string path_to_utf8(const std::filesystem::path& path);

// The path UTF-8 text names (a rule's folder, a pattern given on the command line).
inline std::filesystem::path path_from_utf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The UTF-8 text of the last component ("DXCache" for ...\NVIDIA\DXCache).
std::string last_component_utf8(const std::filesystem::path& path);

// The UTF-8 text a path is compared in, against a pattern given in the same form: as it is where
// names are told apart by case, lower-cased on Windows, where they are not.
std::string matching_form(const std::filesystem::path& path);

// The UTF-8 text of a file name, lower-cased the way installed names are, so the two compare.
std::string lower_case_name(const std::filesystem::path& name);

// The path as the file system itself spells the longest part of it that exists, the rest appended
// as written, so that two spellings of one folder compare alike: on Windows without a "\\?\" prefix,
// with '\' for '/', trailing dots and spaces dropped as Windows drops them, and 8.3 short names in
// their long form; on POSIX with links resolved, so a folder reached through a link compares as
// itself. It asks the file system about each component at most once: callers ask it for the top of
// what they compare (an exclusion, a target), never for every entry below.
std::filesystem::path real_spelling(const std::filesystem::path& path);

// The path without a Windows "\\?\" or "\\?\UNC\" prefix and with '\' for '/', as the plain
// spelling it stands for; on POSIX the path itself. Needed before lexical work on a path, which
// takes the prefix for the start of a share's name.
std::filesystem::path without_extended_prefix(const std::filesystem::path& path);

}  // namespace sorvanta
