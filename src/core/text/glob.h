#pragma once

#include <string_view>

namespace sorvanta {

// Whether text matches pattern, both in the same form (see matching_form). "*" stands for any run of
// characters within one component, "**" for any run across separators too, "?" for one character;
// every other character stands for itself. A separator is '/' and, where Windows spells paths,
// '\' as well.
bool glob_matches(std::string_view pattern, std::string_view text);

// Whether the pattern holds a wildcard at all.
bool has_wildcard(std::string_view pattern);

}  // namespace sorvanta
