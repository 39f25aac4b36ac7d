#include "core/text/glob.h"

#include <filesystem>

namespace sorvanta {

namespace {

bool is_separator(char c) {
    return c == '/' || (std::filesystem::path::preferred_separator == L'\\' && c == '\\');
}

// The length of the UTF-8 sequence starting at text[at], so "?" takes a whole character.
std::size_t character_length(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - at;
}

}  // namespace

bool has_wildcard(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

// Backtracking over the last star seen, as a shell's matcher does: each star may be retried at
// every later position, which keeps the work quadratic at worst and never exponential.
bool glob_matches(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star_p = std::string_view::npos;
    std::size_t star_t = 0;
    bool star_crosses = false;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star_crosses = p + 1 < pattern.size() && pattern[p + 1] == '*';
            p += star_crosses ? 2 : 1;
            while (p < pattern.size() && pattern[p] == '*') {
                ++p;
            }
            star_p = p;
            star_t = t;
            continue;
        }
        if (p < pattern.size() && pattern[p] == '?' && !is_separator(text[t])) {
            ++p;
            t += character_length(text, t);
            continue;
        }
        if (p < pattern.size() && pattern[p] != '?' &&
            (pattern[p] == text[t] || (is_separator(pattern[p]) && is_separator(text[t])))) {
            ++p;
            ++t;
            continue;
        }
        // A single star never takes a separator.
        if (star_p != std::string_view::npos && (star_crosses || !is_separator(text[star_t]))) {
            star_t += character_length(text, star_t);
            t = star_t;
            p = star_p;
            continue;
        }
        return false;
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace sorvanta
