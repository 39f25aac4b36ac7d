#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// A pattern of path text, read once and matched against many paths in the same form (see
// matching_form). A separator is '/' and, where Windows spells paths, '\' as well.
//   "*"  any run of characters within one component;
//   "?"  one character (a whole UTF-8 sequence), never a separator;
//   "**" as a whole component: "**/" at the start or "/**/" in the middle stands for zero or more
//        whole components, a trailing "/**" for everything inside, "**" alone for everything;
//   "**" glued to other characters ("a**b"): any run of characters, separators too, since "**"
//        crosses folders wherever it is written (git would read it as "*");
// three or more stars in a row count as two, and every other character stands for itself.
// Matching runs the pattern as a set of states over the text, one pass, so the work grows with
// the pattern's length times the text's and no pattern makes it blow up.
class Glob {
public:
    explicit Glob(std::string_view pattern);

    bool matches(std::string_view text) const;

private:
    enum class Step : std::uint8_t {
        character,      // the character at [from, from + length) of the pattern
        separator,      // any separator
        one,            // "?"
        star,           // "*": stays while the text is not a separator
        anything,       // zero or more characters of any kind
        any_one,        // one character of any kind
        folders_start,  // "**/": at the start of a component, or passing its end
        folders_inside  // ... within a component it skips
    };
    struct Token {
        Step step;
        std::uint32_t from = 0;
        std::uint32_t length = 0;
    };
    // Patterns of fewer steps match without taking memory.
    static constexpr std::size_t SMALL = 64;
    void close(char* states) const;
    // Whether the text begins and ends as the pattern's fixed characters at either end say.
    bool fixed_ends_match(std::string_view text) const;

    std::string pattern_;
    std::vector<Token> tokens_;
};

// Whether text matches pattern, both in the same form (see matching_form and Glob).
bool glob_matches(std::string_view pattern, std::string_view text);

// Whether the pattern holds a wildcard at all.
bool has_wildcard(std::string_view pattern);

}  // namespace sorvanta
