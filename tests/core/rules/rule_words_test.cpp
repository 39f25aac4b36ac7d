#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/rules/rule_words.h"

namespace sorvanta {
namespace {

// A rule's folder counts as junk by its own name only when the name ends in what junk is called,
// however the program spells it; a program or a user's folder whose name merely holds such a word
// does not.
TEST(RuleWords, AFolderIsJunkByTheLastWordOfItsName) {
    struct Case {
        const char* name;
        bool junk;
    };
    const Case cases[] = {
        {"Cache", true},          {"GPUCache", true},        {"EventsCache", true},   {"DataCache", true},
        {"fontcache", true},      {"sumatrapdfcache", true}, {"background_cache", true},
        {".launcher-cache", true}, {"Stremio-Cache", true},  {"ErrorLogs", true},     {"TroubleshootingLog", true},
        {"SquirrelTemp", true},   {"CACHE", true},           {"Crashpad", true},      {"TempState", true},      {"minidumps", true},
        {"LogMeIn", false},       {"TempleRun", false},      {"Catalog", false},      {"Blogs", false},
        {"Templates", false},     {"Backup", false},         {"TMPGEnc", false},      {"cache.db", false},
        {"Saves", false},         {"User Data", false},      {"PrecacheData", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_junk_folder(std::filesystem::path(c.name)), c.junk) << c.name;
    }
}

}  // namespace
}  // namespace sorvanta
