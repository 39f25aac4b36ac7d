#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/winapp2_file.h"

namespace sorvanta {
namespace {

using Lines = std::vector<std::string>;

TEST(Winapp2File, ReadsEveryKeyFormOfAnEntry) {
    const Winapp2Document document = parse_winapp2(
        "\xEF\xBB\xBF; a comment before the entry\r\n"
        "[Discord Cache *]\r\n"
        "LangSecRef=3021\r\n"
        "section=Games\r\n"
        "Detect=HKCU\\Software\\Discord\r\n"
        "Detect2=HKLM\\Software\\Discord\r\n"
        "DETECTFILE=%AppData%\\discord\r\n"
        "DetectFile1=%LocalAppData%\\Discord\r\n"
        "SpecialDetect=DET_CHROME\r\n"
        "  Warning = Signs you out.  \r\n"
        "Default=False\r\n"
        "RegKey1=HKCU\\Software\\Discord\\Recent\r\n"
        "FileKey1=%AppData%\\discord\\Cache|*.*|RECURSE\r\n"
        "filekey2 = %AppData%\\discord\\Code Cache | *.log; *.tmp ;| removeself\r\n"
        "FileKey3=%AppData%\\discord|*.dmp\r\n"
        "ExcludeKey1=FILE|%AppData%\\discord\\|keep.dat;pinned.bin\r\n"
        "ExcludeKey2=FILE|%AppData%\\discord\\settings.json\r\n"
        "ExcludeKey3=PATH|%AppData%\\discord\\Cache\\|*.idx\r\n"
        "ExcludeKey4=PATH|%AppData%\\discord\\Cache\\pinned\r\n"
        "ExcludeKey5=REG|HKCU\\Software\\Discord\r\n"
        "\r\n"
        "[Second]\n"
        "FileKey1=%Temp%|*.tmp\n");
    EXPECT_EQ(document.problems, Lines{});
    ASSERT_EQ(document.entries.size(), 2U);
    const Winapp2Entry& entry = document.entries[0];
    EXPECT_EQ(entry.name, "Discord Cache");
    EXPECT_EQ(entry.line, 2);
    EXPECT_EQ(entry.lang_sec_ref, "3021");
    EXPECT_EQ(entry.section, "Games");
    EXPECT_EQ(entry.detect, (Lines{"HKCU\\Software\\Discord", "HKLM\\Software\\Discord"}));
    EXPECT_EQ(entry.detect_file, (Lines{"%AppData%\\discord", "%LocalAppData%\\Discord"}));
    EXPECT_EQ(entry.special_detect, Lines{"DET_CHROME"});
    EXPECT_EQ(entry.warning, "Signs you out.");

    ASSERT_EQ(entry.file_keys.size(), 3U);
    EXPECT_EQ(entry.file_keys[0].folder, "%AppData%\\discord\\Cache");
    EXPECT_EQ(entry.file_keys[0].patterns, Lines{"*.*"});
    EXPECT_TRUE(entry.file_keys[0].recurse);
    EXPECT_FALSE(entry.file_keys[0].remove_self);
    EXPECT_EQ(entry.file_keys[0].line, 13);
    EXPECT_EQ(entry.file_keys[1].folder, "%AppData%\\discord\\Code Cache");
    EXPECT_EQ(entry.file_keys[1].patterns, (Lines{"*.log", "*.tmp"}));
    EXPECT_TRUE(entry.file_keys[1].recurse) << "REMOVESELF implies RECURSE";
    EXPECT_TRUE(entry.file_keys[1].remove_self);
    EXPECT_FALSE(entry.file_keys[2].recurse);
    EXPECT_FALSE(entry.file_keys[2].remove_self);

    ASSERT_EQ(entry.excludes.size(), 5U);
    const auto exclude = [&](std::size_t at) {
        const Winapp2Exclude& e = entry.excludes[at];
        return e.folder + "|" + e.pattern + (e.file ? "|file" : "|path") + "@" + std::to_string(e.line);
    };
    EXPECT_EQ(exclude(0), "%AppData%\\discord\\|keep.dat|file@16");
    EXPECT_EQ(exclude(1), "%AppData%\\discord\\|pinned.bin|file@16");
    EXPECT_EQ(exclude(2), "%AppData%\\discord|settings.json|file@17");
    EXPECT_EQ(exclude(3), "%AppData%\\discord\\Cache\\|*.idx|path@18");
    EXPECT_EQ(exclude(4), "%AppData%\\discord\\Cache\\pinned||path@19");

    EXPECT_EQ(document.entries[1].name, "Second");
    EXPECT_EQ(document.entries[1].line, 22);
    EXPECT_FALSE(document.entries[1].warning);
}

TEST(Winapp2File, AMalformedLineIsOneProblemAndTheRestStillCounts) {
    struct Case {
        std::string line;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"FileKey1=|*.*", "FileKey1 has no folder"},
        {"FileKey2=%AppData%\\x", "FileKey2 has no file pattern"},
        {"FileKey3=%AppData%\\x|*.*|RECURSIVE", "FileKey3 has an unknown flag 'RECURSIVE'"},
        {"just words", "not a Key=Value line"},
        {"=value", "a value without a key"},
        {"DetectFile=", "DetectFile has no value"},
        {"ExcludeKey1=DIR|%AppData%\\x", "ExcludeKey1 has an unknown kind 'DIR'"},
        {"ExcludeKey2=PATH|", "ExcludeKey2 has no folder"},
        {"ExcludeKey3=FILE|%AppData%\\x\\", "ExcludeKey3 names no file"},
        {"ExcludeKey4=PATH|%AppData%\\x|*.a|extra", "ExcludeKey4 has too many parts"},
    };
    for (const Case& c : cases) {
        const Winapp2Document document =
            parse_winapp2("[Entry *]\nLangSecRef=3021\n" + c.line + "\nFileKey9=%AppData%\\y|*.log\n");
        EXPECT_EQ(document.problems, Lines{"line 3: " + c.problem}) << c.line;
        ASSERT_EQ(document.entries.size(), 1U) << c.line;
        ASSERT_EQ(document.entries[0].file_keys.size(), 1U) << c.line;
        EXPECT_EQ(document.entries[0].file_keys[0].line, 4) << c.line;
        EXPECT_TRUE(document.entries[0].excludes.empty()) << c.line;
    }
}

TEST(Winapp2File, KeysOutsideAnEntryOrUnderABadHeaderBelongToNoEntry) {
    const Winapp2Document document = parse_winapp2(
        "FileKey1=%AppData%\\x|*.*\n"
        "[Good *]\n"
        "FileKey1=%AppData%\\good|*.log\n"
        "[Broken *\n"
        "FileKey1=%AppData%\\broken|*.log\n"
        "[ * ]\n"
        "; a comment under the bad header\n"
        "[After]\n"
        "FileKey1=%AppData%\\after|*.log\n");
    EXPECT_EQ(document.problems, (Lines{"line 1: FileKey1 lies outside any entry",
                                        "line 4: a section header without ']'",
                                        "line 5: FileKey1 lies outside any entry",
                                        "line 6: a section header without a name"}));
    ASSERT_EQ(document.entries.size(), 2U);
    EXPECT_EQ(document.entries[0].name, "Good");
    EXPECT_EQ(document.entries[0].file_keys.size(), 1U);
    EXPECT_EQ(document.entries[1].name, "After");
    EXPECT_EQ(document.entries[1].file_keys[0].folder, "%AppData%\\after");
}

TEST(Winapp2File, AnEmptyOrCommentOnlyFileHasNoEntries) {
    EXPECT_TRUE(parse_winapp2("").entries.empty());
    const Winapp2Document document = parse_winapp2("; Version: 1\r\n;\r\n\r\n");
    EXPECT_TRUE(document.entries.empty());
    EXPECT_TRUE(document.problems.empty());
}

TEST(Winapp2File, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const Winapp2Document document = parse_winapp2("[Caf\xE9 Cache *]\nFileKey1=%AppData%\\Caf\xE9|*.*\n");
    ASSERT_EQ(document.entries.size(), 1U);
    EXPECT_EQ(document.entries[0].name, "Caf\xEF\xBF\xBD Cache");
    EXPECT_EQ(document.entries[0].file_keys[0].folder, "%AppData%\\Caf\xEF\xBF\xBD");
}

}  // namespace
}  // namespace sorvanta
