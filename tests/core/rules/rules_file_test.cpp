#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>

#include "core/rules/rules_file.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

// A file of only stray keys: every line is one its reader skips.
std::filesystem::path file_of_stray_keys(const test::TempDir& dir, std::size_t lines) {
    const std::filesystem::path file = dir.path() / "winapp2.ini";
    std::ofstream out(file, std::ios::binary);
    for (std::size_t i = 0; i < lines; ++i) {
        out << "FileKey1=%Temp%|*.tmp\n";
    }
    return file;
}

TEST(RulesFileToTell, FrontEndsTellTheFirstSkippedLinesAndCountTheRest) {
    const std::size_t limit = ToldRulesFile::MAX_PROBLEMS_TOLD;
    struct Case {
        std::size_t lines;
        std::size_t told;
        std::size_t untold;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{limit, limit, 0}, Case{limit + 1, limit, 1}, Case{limit + 25, limit, 25}}) {
        test::TempDir dir;
        const ToldRulesFile told = read_rules_file_to_tell(file_of_stray_keys(dir, c.lines));
        ASSERT_TRUE(told.document.has_value()) << c.lines;
        ASSERT_EQ(told.document->problems.size(), c.lines);
        EXPECT_EQ(told.told_problems().size(), c.told) << c.lines;
        EXPECT_EQ(told.untold_problems(), c.untold) << c.lines;
        if (c.told > 0) {
            EXPECT_EQ(told.told_problems().front(), "line 1: FileKey1 lies outside any entry");
            EXPECT_EQ(told.told_problems().back(), "line " + std::to_string(c.told) + ": FileKey1 lies outside any entry");
        }
    }
}

TEST(RulesFileToTell, AFileThatCannotBeReadSaysWhyAndTellsNothing) {
    test::TempDir dir;
    const ToldRulesFile told = read_rules_file_to_tell(dir.path());
    EXPECT_FALSE(told.document.has_value());
    EXPECT_EQ(told.error, "not a file");
    EXPECT_TRUE(told.told_problems().empty());
    EXPECT_EQ(told.untold_problems(), 0U);
}

}  // namespace
}  // namespace sorvanta
