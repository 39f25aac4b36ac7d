#pragma once

#include <filesystem>

namespace sorvanta {

// The path as the file system names it at length: the longest leading part that exists with each
// short (8.3) name in it replaced by the long one, and the rest as written, "/" read as "\". A
// path no part of which exists is returned as given. Where names have one form only (POSIX) the
// path is returned as given.
std::filesystem::path long_form(const std::filesystem::path& path);

// The text with every %NAME% of a variable set in this process's environment replaced by its
// value, as Windows expands a command it starts; an unknown %NAME% is kept. POSIX starts no such
// command: the text is returned as given.
std::filesystem::path with_variables_expanded(const std::filesystem::path& text);

}  // namespace sorvanta
