#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/dir_stats.h"
#include "core/safety/entries_in_use.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Which old entry a sign-in command names: the whole name, as a path component, any case.
TEST(EntriesInUse, ASignInCommandNamesAnEntryByAWholePathComponent) {
    test::TempDir dir;
    const fs::path temp = dir / "Temp";
    for (const char* name : {"Updater", "Update", "agent.exe", "a", "tool"}) {
        test::write_file(temp / name / "x.tmp", 1);
    }
    test::make_old(temp);
    const EntriesInUse in_use({"\"c:\\users\\ana\\appdata\\local\\temp\\updater\\update.exe\" /silent",
                               "c:\\users\\ana\\appdata\\local\\temp\\agent.exe",
                               "rundll32.exe c:\\users\\ana\\appdata\\local\\temp\\tool,entry",
                               "wscript.exe //b c:/temp/a/run.vbs"},
                              std::chrono::system_clock::now());
    const std::vector<std::pair<std::string, InUse>> cases{
        {"Updater", InUse::STARTED_AT_SIGN_IN}, {"Update", InUse::NO},           {"agent.exe", InUse::STARTED_AT_SIGN_IN},
        {"tool", InUse::STARTED_AT_SIGN_IN},    {"a", InUse::STARTED_AT_SIGN_IN},
    };
    for (const auto& [name, expected] : cases) {
        const auto entry = examine_path(temp / name);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(in_use.examine(temp, *entry, DEFAULT_MAX_DEPTH).in_use, expected) << name;
    }
}

TEST(EntriesInUse, AnEntryIsInUseWhenAnythingInItChangedInTheLastDay) {
    test::TempDir dir;
    const fs::path temp = dir / "Temp";
    test::write_file(temp / "old" / "a" / "b" / "c.tmp", 10);
    test::write_file(temp / "deep-file" / "a" / "b" / "c.tmp", 10);
    test::write_file(temp / "new-folder" / "a" / "b" / "c.tmp", 10);
    test::write_file(temp / "old.tmp", 10);
    test::make_old(temp);
    test::write_file(temp / "deep-file" / "a" / "b" / "fresh.tmp", 1);
    fs::create_directory(temp / "new-folder" / "a" / "b" / "empty");
    test::write_file(temp / "new.tmp", 1);
    const EntriesInUse in_use({}, std::chrono::system_clock::now());
    KeptInUse kept;
    for (const char* name : {"old", "deep-file", "new-folder", "old.tmp", "new.tmp"}) {
        kept.add(in_use.examine(temp, *examine_path(temp / name), DEFAULT_MAX_DEPTH).in_use);
    }
    EXPECT_EQ(kept.note(), "Kept 3 items changed in the last 24 hours");
    EXPECT_FALSE(in_use.in_use(temp / "old"));
    EXPECT_TRUE(in_use.in_use(temp / "new.tmp"));
    EXPECT_FALSE(in_use.in_use(temp / "gone"));
    // The day before tomorrow: nothing here is recent any more.
    const EntriesInUse tomorrow({}, std::chrono::system_clock::now() + std::chrono::hours(25));
    EXPECT_FALSE(tomorrow.in_use(temp / "new.tmp"));
    EXPECT_EQ(KeptInUse{}.note(), "");
    EXPECT_EQ((KeptInUse{1, 2, 1}.note()), "Kept 1 item changed in the last 24 hours; Kept 2 items a sign-in command "
                                            "runs from; Kept 1 item that could not be read in full");
}

}  // namespace
}  // namespace sorvanta
