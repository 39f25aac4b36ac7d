/*
 * Checks how the text of a sign-in command turns into paths, and how those paths mark folders as
 * in use. The first test hands single command strings to paths_in_command and compares the whole
 * list, order included. The second goes the full way: commands pass through commands_in_long_form
 * into EntriesInUse, and examine is then asked about real folders made on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/dir_stats.h"
#include "core/safety/entries_in_use.h"
#include "core/safety/sign_in_commands.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

struct PathsCase {
    const char* command;
    std::vector<std::string> paths;
};

TEST(SignInCommands, NameTheProgramAndEveryArgumentThatIsAPath) {
    const std::vector<PathsCase> cases{
        {"c:\\temp\\long~zat\\tool.exe", {"c:\\temp\\long~zat\\tool.exe"}},
        {"\"c:\\temp\\long named\\tool.exe\" /background", {"c:\\temp\\long named\\tool.exe"}},
        {"c:\\temp\\long named\\tool.exe --tray", {"c:\\temp\\long named\\tool.exe"}},
        {"  c:/temp/long~zat/tool.exe   ", {"c:/temp/long~zat/tool.exe"}},
        {"\\\\?\\c:\\temp\\long~zat\\tool.exe", {"c:\\temp\\long~zat\\tool.exe"}},
        {"\\??\\c:\\temp\\tool.exe", {"c:\\temp\\tool.exe"}},
        {"\\\\?\\unc\\server\\share\\tool.exe", {"\\\\server\\share\\tool.exe"}},
        {"\"\\\\server\\share\\app\\tool.exe\"", {"\\\\server\\share\\app\\tool.exe"}},
        {"\"c:\\temp\\dot folder.\\tool.exe. \"", {"c:\\temp\\dot folder.\\tool.exe"}},
        {"//server/share/tool.exe", {"//server/share/tool.exe"}},
        {"rundll32.exe c:\\temp\\long~zat\\helper.dll,entry", {"c:\\temp\\long~zat\\helper.dll,entry"}},
        {"wscript.exe //b \"c:\\temp\\with space\\run.vbs\" --config=d:\\cfg\\app.ini /silent",
         {"c:\\temp\\with space\\run.vbs", "d:\\cfg\\app.ini"}},
        {"tool.exe /s:x", {}},
        {"\"c:\\temp\\unclosed\\tool.exe", {"c:\\temp\\unclosed\\tool.exe"}},
        {"", {}},
    };
    for (const PathsCase& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(paths_in_command(c.command), c.paths);
    }
}

// Every spelling of a folder that text alone can undo keeps the folder it names; the long form of
// short names is the Windows lane's to show, where the file system has them.
TEST(SignInCommands, EverySpellingOfAFolderKeepsIt) {
    test::TempDir dir;
    const fs::path temp = dir / "Temp";
    // The folder names carry capitals and the commands are in lower case, so a match here also has
    // to ignore case.
    const std::vector<std::pair<std::string, std::string>> spellings{
        {"Quoted Folder", "\"c:\\users\\ana\\temp\\quoted folder\\tool.exe\" /background"},
        {"With Arguments", "c:\\users\\ana\\temp\\with arguments\\tool.exe --tray"},
        {"Forward", "c:/users/ana/temp/forward/tool.exe"},
        {"Device Path", "\\\\?\\c:\\users\\ana\\temp\\device path\\tool.exe"},
        {"Trailing", "c:\\users\\ana\\temp\\trailing\\tool.exe   "},
        {"Argument Path", "rundll32.exe c:\\users\\ana\\temp\\argument path\\helper.dll,entry"},
    };
    std::vector<std::string> commands;
    for (const auto& [folder, command] : spellings) {
        test::write_file(temp / folder / "tool.exe", 1);
        commands.push_back(command);
    }
    // No command names this folder. It is the counterpart to the others: an examine that called
    // everything started at sign-in would pass the loop below and fail on this one.
    test::write_file(temp / "Unnamed" / "tool.exe", 1);
    test::make_old(temp);
    const EntriesInUse in_use(commands_in_long_form(commands), std::chrono::system_clock::now());
    for (const auto& [folder, command] : spellings) {
        EXPECT_EQ(in_use.examine(temp, *examine_path(temp / folder), DEFAULT_MAX_DEPTH).in_use,
                  InUse::STARTED_AT_SIGN_IN)
            << command;
    }
    EXPECT_EQ(in_use.examine(temp, *examine_path(temp / "Unnamed"), DEFAULT_MAX_DEPTH).in_use, InUse::NO);
}

}  // namespace
}  // namespace sorvanta
