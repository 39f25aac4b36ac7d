/*
 * Returns both kinds of path untouched, since neither rewriting applies on POSIX.
 */
#include "core/platform/long_names.h"

namespace sorvanta {

std::filesystem::path long_form(const std::filesystem::path& path) { return path; }

std::filesystem::path with_variables_expanded(const std::filesystem::path& text) { return text; }

}  // namespace sorvanta
