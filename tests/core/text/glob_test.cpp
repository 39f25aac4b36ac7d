#include <gtest/gtest.h>

#include <string_view>

#include "core/text/glob.h"

namespace sorvanta {
namespace {

TEST(Glob, StarsStayWithinANameUnlessDoubled) {
    struct Case {
        std::string_view pattern, text;
        bool matches;
    };
    const Case cases[] = {
        {"*.iso", "ubuntu.iso", true},
        {"*.iso", "ubuntu.iso.part", false},
        {"*.iso", ".iso", true},
        {"keep*", "keep", true},
        {"keep*", "keeper.txt", true},
        {"keep*", "ikeep", false},
        {"?.log", "a.log", true},
        {"?.log", "ab.log", false},
        {"?.log", "é.log", true},  // one character, two bytes
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"/c/*/saves", "/c/game/saves", true},
        {"/c/*/saves", "/c/game/sub/saves", false},
        {"/c/**/saves", "/c/game/sub/saves", true},
        {"/c/**", "/c/anything/below", true},
        {"**/saves", "/any/where/saves", true},
        {"*", "", true},
        {"", "", true},
        {"", "x", false},
        {"exact", "exact", true},
        {"exact", "Exact", false},  // the matching form decides about case, not the matcher
        {"***", "a/b", true},
        // "**" as a whole component: zero or more components, anywhere, any number of times.
        {"**/*.sav", "q/slot.sav", true},
        {"**/*.sav", "a/b/slot.sav", true},
        {"**/*.sav", "slot.sav", true},
        {"**/*.sav", "slot.save", false},
        {"/x/**/*.docx", "/x/report.docx", true},
        {"/x/**/*.docx", "/x/y/z/report.docx", true},
        {"/x/**/*.docx", "/xy/report.docx", false},
        {"/x/**/*.docx", "/x/y/z/report.docx/more", false},
        {"a/**/b/**/c", "a/b/c", true},
        {"a/**/b/**/c", "a/1/2/b/3/c", true},
        {"a/**/b/**/c", "a/1/2/b/3/d", false},
        {"a/**/b", "a/xb", false},       // "**/" skips whole components only
        {"a/**/b", "ab", false},
        {"**/b/**", "x/y/b/z", true},
        {"**/b/**", "b", false},         // a trailing "/**" is what the folder holds, not the folder
        {"a/**", "a", false},
        {"a/**", "a/b/c", true},
        {"**", "a/b", true},
        // Glued to other characters, "**" crosses folders as well.
        {"a**z", "a/b/z", true},
        {"a**", "a/b", true},
        {"**z", "a/bz", true},
        {"a/b**/c", "a/bx/y/c", true},
        {"a/?/b", "a/é/b", true},
        {"a?b", "a/b", false},          // "?" is never a separator
        {"*/*", "a/b/c", false},
        // Linear in the text: many "**" against a long path that fails at its end.
        {"**/a/**/a/**/a/**/a/**/a/**/b", "a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/c", false},
        // Quadratic at worst: a long run of stars against a long text that fails at its end.
        {"*a*a*a*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glob_matches(c.pattern, c.text), c.matches) << c.pattern << " against " << c.text;
    }
}

TEST(Glob, TellsAPatternFromAPlainName) {
    EXPECT_TRUE(has_wildcard("*.iso"));
    EXPECT_TRUE(has_wildcard("a?c"));
    EXPECT_FALSE(has_wildcard("C:/Games/Saves"));
}

}  // namespace
}  // namespace sorvanta
