#include "core/text/glob.h"

#include <algorithm>
#include <array>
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

Glob::Glob(std::string_view pattern) : pattern_(pattern) {
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        if (c != '*') {
            const std::size_t length = character_length(pattern, at);
            const Step step = is_separator(c) ? Step::separator : c == '?' ? Step::one : Step::character;
            tokens_.push_back({step, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length)});
            at += length;
            continue;
        }
        const std::size_t run_end = std::min(pattern.find_first_not_of('*', at), pattern.size());
        if (run_end - at == 1) {
            tokens_.push_back({Step::star});
            at = run_end;
            continue;
        }
        const bool starts_component = at == 0 || is_separator(pattern[at - 1]);
        const bool ends_pattern = run_end == pattern.size();
        if (!starts_component || (!ends_pattern && !is_separator(pattern[run_end]))) {
            tokens_.push_back({Step::anything});
        } else if (!ends_pattern) {
            // "**/" takes its separator along: with zero components skipped, "a/**/b" is "a/b".
            tokens_.push_back({Step::folders_start});
            tokens_.push_back({Step::folders_inside});
            at = run_end + 1;
            continue;
        } else if (at == 0) {
            tokens_.push_back({Step::anything});
        } else {
            // "a/**" is what a holds, at least one character past its separator.
            tokens_.push_back({Step::any_one});
            tokens_.push_back({Step::anything});
        }
        at = run_end;
    }
}

// Adds the states reached without reading a character; every such move goes forward, so one pass
// in order reaches them all.
void Glob::close(char* states) const {
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (!states[i]) {
            continue;
        }
        const Step step = tokens_[i].step;
        if (step == Step::star || step == Step::anything) {
            states[i + 1] = 1;
        } else if (step == Step::folders_start) {
            states[i + 2] = 1;
        }
    }
}

bool Glob::fixed_ends_match(std::string_view text) const {
    const auto fixed = [&](const Token& token, std::string_view piece) {
        return token.step == Step::separator ? piece.size() == 1 && is_separator(piece[0])
                                             : std::string_view(pattern_).substr(token.from, token.length) == piece;
    };
    const auto is_fixed = [](const Token& token) { return token.step == Step::character || token.step == Step::separator; };
    std::size_t front = 0;
    for (const Token& token : tokens_) {
        if (!is_fixed(token)) {
            break;
        }
        const std::size_t length = token.step == Step::separator ? 1 : token.length;
        if (front + length > text.size() || !fixed(token, text.substr(front, length))) {
            return false;
        }
        front += length;
    }
    std::size_t back = text.size();
    for (auto token = tokens_.rbegin(); token != tokens_.rend() && is_fixed(*token); ++token) {
        const std::size_t length = token->step == Step::separator ? 1 : token->length;
        if (length > back || !fixed(*token, text.substr(back - length, length))) {
            return false;
        }
        back -= length;
    }
    return true;
}

bool Glob::matches(std::string_view text) const {
    // Most paths a filter is asked about differ from its patterns at an end: those cost a compare.
    if (!fixed_ends_match(text)) {
        return false;
    }
    const std::size_t count = tokens_.size() + 1;
    std::array<char, 2 * SMALL> small{};
    std::vector<char> large(count > SMALL ? 2 * count : 0, 0);
    char* states = count > SMALL ? large.data() : small.data();
    char* next = states + (count > SMALL ? count : SMALL);
    states[0] = 1;
    close(states);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = character_length(text, at);
        const std::string_view character = text.substr(at, length);
        const bool separator = is_separator(text[at]);
        std::fill(next, next + count, 0);
        bool any = false;
        const auto reach = [&](std::size_t state) {
            next[state] = 1;
            any = true;
        };
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (!states[i]) {
                continue;
            }
            const Token& token = tokens_[i];
            switch (token.step) {
                case Step::character:
                    if (std::string_view(pattern_).substr(token.from, token.length) == character) {
                        reach(i + 1);
                    }
                    break;
                case Step::separator:
                    if (separator) {
                        reach(i + 1);
                    }
                    break;
                case Step::one:
                    if (!separator) {
                        reach(i + 1);
                    }
                    break;
                case Step::star:
                    if (!separator) {
                        reach(i);
                    }
                    break;
                case Step::anything: reach(i); break;
                case Step::any_one: reach(i + 1); break;
                case Step::folders_start: reach(separator ? i : i + 1); break;
                case Step::folders_inside: reach(separator ? i - 1 : i); break;
            }
        }
        if (!any) {
            return false;
        }
        close(next);
        std::swap(states, next);
        at += length;
    }
    return states[tokens_.size()] != 0;
}

bool glob_matches(std::string_view pattern, std::string_view text) {
    // Most patterns handed here are plain names: reading one into states would cost more than the
    // comparison itself, and callers ask about every entry of a tree.
    if (pattern.find_first_of("*?/\\") == std::string_view::npos) {
        return pattern == text;
    }
    return Glob(pattern).matches(text);
}

bool has_wildcard(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

}  // namespace sorvanta
