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
        {"SquirrelTemp", true},   {"CACHE", true},           {"Crashpad", true},      {"TempState", true},    {"tempDir", true},
        {"Temporary Files", true}, {"tmpImageFolder", true},      {"minidumps", true},
        {"update", true},         {"Updates", true},         {"updater", true},       {"Live Reports", true},
        {"CachedUserDictionaries", true}, {"CryptnetUrlCache", true}, {"Updated", false}, {"Reports", false},
        {"LogMeIn", false},       {"TempleRun", false},      {"Catalog", false},      {"Blogs", false},
        {"Templates", false},     {"Backup", false},         {"TMPGEnc", false},      {"cache.db", false},
        {"Saves", false},         {"User Data", false},      {"PrecacheData", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_junk_folder(std::filesystem::path(c.name)), c.junk) << c.name;
    }
}

// A key that names files counts by its pattern only when the pattern takes nothing but junk.
TEST(RuleWords, APatternIsJunkOnlyWhenItTakesNothingButJunk) {
    struct Case {
        const char* pattern;
        bool junk;
    };
    const Case cases[] = {
        {"*.log", true},   {"*.LOG", true},  {"*.log*", true}, {"*.log.1", false}, {"debug.log", true},
        {"log.txt", true}, {"*_log.txt", true}, {"LOG", true}, {"LOG.old", true}, {"*.mdmp", true},
        {"*.dmp", true},   {"*.tmp", true},  {"*.cache", true}, {"*.txt", false}, {"*.bak", false},
        {"*.old", false},  {"*.json", false}, {"*", false},    {"*.*", false},  {"Visited Links", false},
        {"logfile.txt", true}, {"*log*.txt", true}, {"*-logs.txt", true}, {"*.crash", true}, {"cache.db", true},
        {"Cache.DB", true}, {"*.db", false}, {"*log*", false}, {"*-journal", false}, {"*.ldb", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_junk_pattern(c.pattern), c.junk) << c.pattern;
    }
}

}  // namespace
}  // namespace sorvanta
