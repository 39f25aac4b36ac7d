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
