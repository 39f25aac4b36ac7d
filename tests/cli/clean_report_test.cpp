#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/clean_report.h"
#include "cli/term.h"

namespace sorvanta::cli {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string plain(const std::string& text) { return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m"), ""); }

CleanProgressReport report_with(std::vector<std::string> skipped, std::vector<std::string> errors) {
    CleanProgressReport report;
    report.total_items = 3;
    report.completed_items = 3;
    report.freed_bytes = 2048;
    report.skipped = std::move(skipped);
    report.errors = std::move(errors);
    report.finished = true;
    return report;
}

TEST(CleanSummary, SkippedAndErrorsFollowTheFinishedLineEachOnItsOwnLineThenACount) {
    const CleanProgressReport report =
        report_with({"Locked file in use: User Temporary Files"},
                    {"Failed to clean 'Profile': protected location", "Failed to clean 'Link': the path is a link"});
    std::ostringstream out;
    print_clean_summary(out, report, false);
    const auto lines = lines_of(out.str());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(plain(lines[1]), "✅ Clean Finished! Reclaimed 2.0 KB of disk space.");
    EXPECT_EQ(lines[2], "\x1b[33mLocked file in use: User Temporary Files\x1b[0m") << "skipped in yellow";
    EXPECT_EQ(lines[3], "\x1b[31mFailed to clean 'Profile': protected location\x1b[0m") << "errors in red";
    EXPECT_EQ(plain(lines[4]), "Failed to clean 'Link': the path is a link");
    EXPECT_EQ(plain(lines[5]), "Not everything was cleaned: 1 target skipped, 2 errors.");
    EXPECT_EQ(clean_exit_status(report, false), 1);
}

TEST(CleanSummary, ExitStatusAndTheLinesAfterTheFinishedLineFollowWhatHappened) {
    struct Case {
        std::vector<std::string> skipped, errors;
        bool interrupted;
        int status;
        std::size_t line_count;
    };
    for (const Case& c : std::vector<Case>{{{}, {}, false, 0, 2},
                                          {{"Locked file in use: a"}, {}, false, 1, 4},
                                          {{}, {"Failed to clean 'b': x"}, false, 1, 4},
                                          {{}, {}, true, 130, 2},
                                          {{}, {"Failed to clean 'b': x"}, true, 130, 4}}) {
        SCOPED_TRACE(c.status);
        const CleanProgressReport report = report_with(c.skipped, c.errors);
        std::ostringstream out;
        print_clean_summary(out, report, c.interrupted);
        EXPECT_EQ(lines_of(out.str()).size(), c.line_count);
        EXPECT_EQ(clean_exit_status(report, c.interrupted), c.status);
    }
}

TEST(CleanSummary, AnInterruptedRunSaysHowFarItGotInsteadOfFinished) {
    CleanProgressReport report = report_with({}, {});
    report.completed_items = 1;
    std::ostringstream out;
    print_clean_summary(out, report, true);
    const std::string text = plain(out.str());
    EXPECT_EQ(text.find("Clean Finished"), std::string::npos);
    EXPECT_NE(text.find("Clean interrupted: reclaimed 2.0 KB of disk space; 1 of 3 targets were handled"),
              std::string::npos);
}

TEST(CautionList, NamesEveryCautionTargetWithSizePathAndDescriptionAndNothingElse) {
    const TargetList targets{
        make_target("a", "Safe One", "/x/safe", 10, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "Safe words"),
        make_target("b", "Orphan One", "/x/orphan-one", 2048, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION,
                    "Settings of a program no longer installed."),
        make_target("c", "Orphan Two", "/x/orphan-two", 1536, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION,
                    "Per-workspace state and chat sessions.")};
    std::ostringstream out;
    print_caution_list(out, targets);
    const auto lines = lines_of(plain(out.str()));
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_EQ(lines[1], "Includes 2 Caution targets (review before answering):");
    EXPECT_NE(out.str().find("\x1b[33mIncludes 2"), std::string::npos) << "the heading is yellow";
    EXPECT_EQ(lines[2], "  Orphan One  2.0 KB  " + std::filesystem::path("/x/orphan-one").string());
    EXPECT_EQ(lines[3], "      Settings of a program no longer installed.");
    EXPECT_EQ(lines[4], "  Orphan Two  1.5 KB  " + std::filesystem::path("/x/orphan-two").string());
    EXPECT_EQ(lines[5], "      Per-workspace state and chat sessions.");

    std::ostringstream none;
    print_caution_list(none, {targets[0]});
    EXPECT_EQ(none.str(), "");
}

TEST(CautionLeftAlone, OneLineCountsTheCautionTargetsLeftAndTheirSize) {
    const TargetList targets{
        make_target("a", "Unticked", "/x/safe", 10, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d"),
        make_target("b", "Orphan One", "/x/orphan-one", 2048, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, "d"),
        make_target("c", "Orphan Two", "/x/orphan-two", 1024, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, "d")};
    for (const auto& [left, line] : std::vector<std::pair<TargetList, std::string>>{
             {targets, "Left 2 Caution targets alone (3.0 KB); name caution in --safety to clean them."},
             {{targets[2]}, "Left 1 Caution target alone (1.0 KB); name caution in --safety to clean it."},
             {{targets[0]}, ""},
             {{}, ""}}) {
        std::ostringstream out;
        print_caution_left_alone(out, left);
        EXPECT_EQ(plain(out.str()), line.empty() ? "" : "\n" + line + "\n");
    }
}

}  // namespace
}  // namespace sorvanta::cli
