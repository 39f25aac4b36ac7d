// Short 8.3 names as the file system makes them (Wine derives its own from a hash of the long
// name): a sign-in command or a search path entry spelled with one names the long folder.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/machine/program_claims.h"
#include "core/platform/dir_stats.h"
#include "core/platform/long_names.h"
#include "core/safety/entries_in_use.h"
#include "core/safety/sign_in_commands.h"
#include "core/text/path_text.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Gives the 8.3 spelling of a path that exists, or an empty path when Windows can't supply one.
// Callers test for empty rather than for an error code.
fs::path short_form(const fs::path& path) {
    std::wstring buffer(path.native().size() + MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    // On success the call returns the length without the closing null, so it is below the buffer
    // size. Zero means failure, and a value at or above the size means the buffer was too small;
    // both end as an empty string.
    buffer.resize(length > 0 && length < buffer.size() ? length : 0);
    return buffer;
}

std::string text(const fs::path& path) { return lower_case_name(path); }

// Makes four long-named folders under a long-named temp folder, and offers the short spelling of
// that temp folder both as a path and through an environment variable.
class ShortNames : public ::testing::Test {
protected:
    void SetUp() override {
        temp_ = dir_ / "Temp Folder Long";
        for (const char* name : {"Long Named Folder", "Another Long Folder", "Third Long Folder", "Unnamed Long Folder"}) {
            test::write_file(temp_ / name / "tool.exe", 1);
        }
        test::make_old(temp_);
        short_temp_ = short_form(temp_);
        // Where short names are switched off, the short form ends in the same name as the long one
        // and the tests would prove nothing. The skip leaves SetUp here, so the variable is not
        // set and the test body does not run.
        if (short_temp_.empty() || short_temp_.filename() == temp_.filename()) {
            GTEST_SKIP() << "this volume makes no short names";
        }
        SetEnvironmentVariableW(L"SORVANTA_SHORT_TEMP", short_temp_.c_str());
    }
    // A null value deletes the variable, so it does not leak into later tests of the same process.
    // TearDown runs after a skip too, where there is nothing to delete.
    void TearDown() override { SetEnvironmentVariableW(L"SORVANTA_SHORT_TEMP", nullptr); }

    InUse use_of(const EntriesInUse& in_use, const char* name) const {
        return in_use.examine(temp_, *examine_path(temp_ / name), DEFAULT_MAX_DEPTH).in_use;
    }

    test::TempDir dir_;
    fs::path temp_;
    fs::path short_temp_;
};

TEST_F(ShortNames, TheLongFormReplacesEveryShortNameOfTheLongestPartThatExists) {
    const fs::path folder = temp_ / "Long Named Folder";
    const fs::path short_folder = short_form(folder);
    EXPECT_EQ(text(long_form(short_folder)), text(folder));
    // The last two parts do not exist, so only the front of the path can be looked up; the rest
    // has to come back as it was written.
    EXPECT_EQ(text(long_form(short_folder / "gone" / "tool.exe")), text(folder / "gone" / "tool.exe"));
    std::wstring slashed = short_folder.native();
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    EXPECT_EQ(text(long_form(slashed)), text(folder));
    // With nothing on disk to look up, the path keeps its spelling; the lower case comes from
    // text(), not from long_form.
    EXPECT_EQ(text(long_form(L"Q:\\no\\such\\place")), "q:\\no\\such\\place");
    EXPECT_EQ(text(with_variables_expanded(L"%SORVANTA_SHORT_TEMP%\\x")), text(short_temp_ / "x"));
    // A variable that is not set stays in the text, percent signs included, rather than turning
    // into nothing.
    EXPECT_EQ(text(with_variables_expanded(L"%SORVANTA_NOT_SET%\\x")), "%sorvanta_not_set%\\x");
}

TEST_F(ShortNames, ASignInCommandSpelledWithShortNamesKeepsItsFolder) {
    const std::string short_tool = text(short_form(temp_ / "Long Named Folder" / "tool.exe"));
    const std::string short_another = text(short_form(temp_ / "Another Long Folder"));
    const std::string short_third = text(short_form(temp_ / "Third Long Folder"));
    // Three ways to hide the folder: a plain short path, a quoted one behind the device prefix,
    // and one that starts with a variable. The variable is written in lower case though it was set
    // in capitals, which works because Windows ignores case in variable names.
    const EntriesInUse in_use(
        commands_in_long_form({short_tool,
                               "\"\\\\?\\" + short_another + "\\tool.exe\" /background",
                               "%sorvanta_short_temp%\\" + text(short_form(temp_ / "Third Long Folder").filename()) +
                                   "\\tool.exe --tray"}),
        std::chrono::system_clock::now());
    // If this folder had no short name of its own, the third command would already be in its long
    // form and its check below would be empty.
    ASSERT_NE(short_third, text(temp_ / "Third Long Folder"));
    for (const char* name : {"Long Named Folder", "Another Long Folder", "Third Long Folder"}) {
        EXPECT_EQ(use_of(in_use, name), InUse::STARTED_AT_SIGN_IN) << name;
    }
    EXPECT_EQ(use_of(in_use, "Unnamed Long Folder"), InUse::NO);
}

TEST_F(ShortNames, ASearchPathEntrySpelledWithShortNamesClaimsItsFolder) {
    // The second entry points two levels down into a folder that does not exist. Only the first
    // name below the temp folder is claimed, so "gone\bin" gives "gone".
    const fs::path search_path = short_form(temp_ / "Long Named Folder").native() + L";" +
                                 (short_temp_ / "gone" / "bin").native();
    EXPECT_EQ(folders_on_search_path(search_path, {temp_}),
              (std::vector<std::string>{"long named folder", "gone"}));
    // The temp folder itself may be given in its short spelling as well; both sides have to reach
    // the same form before they are compared.
    EXPECT_EQ(folders_on_search_path(search_path, {short_temp_}),
              (std::vector<std::string>{"long named folder", "gone"}));
}

}  // namespace
}  // namespace sorvanta

#endif
