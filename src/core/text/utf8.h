#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorvanta {

// Replaces every byte that does not start a valid UTF-8 sequence with U+FFFD.
std::string sanitize_utf8(std::string_view bytes);

// The first max_code_points code points of valid UTF-8 text, never cut inside a sequence.
std::string utf8_prefix(std::string_view text, std::size_t max_code_points);

// The text with the ASCII letters A to Z lower-cased and every other byte as it is: how names
// written for Windows are compared wherever they are read.
std::string ascii_lower(std::string_view text);

// Terminal columns taken by UTF-8 text: emoji and wide symbols such as the lightning bolt count two.
std::size_t display_width(std::string_view text);

}  // namespace sorvanta
