#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "cli/commands/clean_command.h"
#include "cli/progress.h"
#include "cli/prompt.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta::cli {
namespace {

namespace fs = std::filesystem;

std::string plain(const std::string& text) { return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*[mK]"), ""); }

// Two junk folders of 1 KB and 2 KB under a fixture folder, found by a stand-in detector.
struct JunkFixture {
    test::TempDir dir;
    fs::path first = dir / "junk-one";
    fs::path second = dir / "junk-two";

    JunkFixture() {
        test::write_file(first / "a.bin", 1024);
        test::write_file(second / "b.bin", 2048);
    }

    SystemScanner scanner(std::ostream& errors, std::string long_name = "Junk Two") const {
        const fs::path one = first;
        const fs::path two = second;
        return SystemScanner(
            test::empty_machine(),
            {{"Scanning...", 0.5,
              [=](const Machine&) {
                  return TargetList{
                      make_target("a", "Junk One", one, 1024, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d"),
                      make_target("b", long_name, two, 2048, CategoryType::DEV_CACHE, SafetyLevel::RECOMMENDED, "d")};
              }}},
            errors);
    }
};

struct CleanRun {
    int status = -1;
    std::string text;
};

CleanRun run_clean(const SystemScanner& scanner, const std::string& input, const RunOptions& options,
                   bool close_input = false) {
    std::ostringstream out;
    std::istringstream in(input);
    if (close_input) {
        in.setstate(std::ios::eofbit);
    }
    CleanRun run;
    run.status = run_clean_command(scanner, SystemCleaner(DiskOperations{}), Terminal{out, in, false}, options);
    run.text = plain(out.str());
    return run;
}

CleanRun run_clean(const SystemScanner& scanner, const std::string& input, bool dry_run, bool close_input = false) {
    RunOptions options;
    options.dry_run = dry_run;
    return run_clean(scanner, input, options, close_input);
}

TEST(CliClean, YesDeletesEverythingFoundAndReportsTheTotal) {
    JunkFixture junk;
    std::ostringstream errors;
    const CleanRun run = run_clean(junk.scanner(errors), "y\n", false);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.text.find("Are you sure you want to permanently delete 3.0 KB across 2 targets? [y/n]: "),
              std::string::npos);
    EXPECT_NE(run.text.find("Executing PERMANENT CLEANUP..."), std::string::npos);
    EXPECT_NE(run.text.find("Processing: Junk One (1.0 KB)"), std::string::npos);
    EXPECT_NE(run.text.find("100%"), std::string::npos);
    EXPECT_NE(run.text.find("✅ Clean Finished! Reclaimed 3.0 KB of disk space."), std::string::npos);
    EXPECT_FALSE(fs::exists(junk.first));
    EXPECT_FALSE(fs::exists(junk.second));
}

TEST(CliClean, NoAnInvalidAnswerOrTheEndOfInputDeletesNothing) {
    for (const auto& [input, closed] : std::vector<std::pair<std::string, bool>>{
             {"n\n", false}, {"No\n", false}, {"maybe\nn\n", false}, {"", false}, {"maybe", false}, {"", true}}) {
        SCOPED_TRACE(input);
        JunkFixture junk;
        std::ostringstream errors;
        const CleanRun run = run_clean(junk.scanner(errors), input, false, closed);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.text.find("Cleanup cancelled by user."), std::string::npos);
        EXPECT_EQ(run.text.find("Executing"), std::string::npos);
        EXPECT_TRUE(fs::exists(junk.first / "a.bin"));
        EXPECT_TRUE(fs::exists(junk.second / "b.bin"));
    }
}

TEST(CliClean, DryRunAsksNothingDeletesNothingAndReportsTheScannedTotal) {
    JunkFixture junk;
    std::ostringstream errors;
    const CleanRun run = run_clean(junk.scanner(errors), "", true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.text.find("Are you sure"), std::string::npos);
    EXPECT_NE(run.text.find("Executing DRY-RUN SIMULATION..."), std::string::npos);
    EXPECT_NE(run.text.find("100%"), std::string::npos);
    EXPECT_NE(run.text.find("✅ Clean Finished! Reclaimed 3.0 KB of disk space."), std::string::npos);
    EXPECT_TRUE(fs::exists(junk.first / "a.bin"));
    EXPECT_TRUE(fs::exists(junk.second / "b.bin"));
}

TEST(CliClean, NoFindingsAsksNothingInEitherMode) {
    for (const bool dry_run : {false, true}) {
        std::ostringstream errors;
        const SystemScanner scanner = SystemScanner(test::empty_machine(), {}, errors);
        const CleanRun run = run_clean(scanner, "y\n", dry_run);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.text.find("TOTAL RECLAIMABLE"), std::string::npos);
        EXPECT_NE(run.text.find("No junk caches found. System is clean!"), std::string::npos);
        EXPECT_EQ(run.text.find("Are you sure"), std::string::npos);
        EXPECT_EQ(run.text.find("Executing"), std::string::npos);
    }
}

TEST(CliClean, ProgressDescriptionKeepsTheFirstFortyCodePointsOfTheItem) {
    JunkFixture junk;
    std::ostringstream errors;
    // 39 ASCII characters, then a two-byte é and a four-byte emoji: the cut falls after the é.
    const std::string name = std::string(39, 'x') + "\xc3\xa9\xf0\x9f\x98\x80 tail";
    const CleanRun run = run_clean(junk.scanner(errors, name), "", true);
    EXPECT_NE(run.text.find("Processing: " + std::string(39, 'x') + "\xc3\xa9 "), std::string::npos);
    EXPECT_EQ(run.text.find('\xf0'), std::string::npos) << "no piece of the emoji is printed";
}

// What each way of running a clean takes when a Safe cache (2 KB) and a Caution orphan (1 KB) are found.
TEST(CliClean, YesTakesTheTickedTargetsAndCautionOnlyWhenNamedWhileTheQuestionTakesAll) {
    const std::set<SafetyLevel> safe_and_caution{SafetyLevel::SAFE, SafetyLevel::CAUTION};
    const std::string left_line = "Left 1 Caution target alone (1.0 KB); name caution in --safety to clean it.";
    const std::string list_heading = "Includes 1 Caution target (review before answering):\n  Orphan Data  1.0 KB  ";
    struct Case {
        const char* what;
        bool yes;
        bool dry_run;
        bool json;
        std::optional<std::set<SafetyLevel>> safety;
        const char* input;
        bool orphan_stays;
        bool cache_stays;
        std::vector<std::string> shown;
        std::vector<std::string> not_shown;
    };
    for (const Case& c : std::vector<Case>{
             {"yes", true, false, false, std::nullopt, "", true, false,
              {left_line, "Reclaimed 2.0 KB"}, {"Are you sure", "Includes"}},
             {"yes naming caution", true, false, false, safe_and_caution, "", false, false,
              {list_heading, "Reclaimed 3.0 KB"}, {"Are you sure", "Left "}},
             {"the question answered yes", false, false, false, std::nullopt, "y\n", false, false,
              {list_heading, "delete 3.0 KB across 2 targets?", "Reclaimed 3.0 KB"}, {"Left "}},
             {"a dry run with yes", true, true, false, std::nullopt, "", true, true,
              {left_line, "Reclaimed 2.0 KB"}, {"Includes"}},
             {"a dry run", false, true, false, std::nullopt, "", true, true, {"Reclaimed 3.0 KB"}, {"Left ", "Includes"}},
             {"yes with json", true, false, true, std::nullopt, "", true, false,
              {"\"freed_bytes\": 2048", "\"left_alone\": [", "\"id\": \"o\""}, {"Left "}},
             {"yes with json naming caution", true, false, true, safe_and_caution, "", false, false,
              {"\"freed_bytes\": 3072", "\"left_alone\": []"}, {}}}) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path orphan = dir / "orphan";
        const fs::path cache = dir / "cache";
        test::write_file(orphan / "data.bin", 1024);
        test::write_file(cache / "c.bin", 2048);
        std::ostringstream errors;
        const SystemScanner scanner = SystemScanner(
            test::empty_machine(),
            {{"Scanning...", 0.5,
              [=](const Machine&) {
                  return TargetList{
                      make_target("c", "Cache", cache, 2048, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d"),
                      make_target("o", "Orphan Data", orphan, 1024, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, "d")};
              }}},
            errors);
        RunOptions options;
        options.yes = c.yes;
        options.dry_run = c.dry_run;
        options.json = c.json;
        options.filter.safety = c.safety;
        const CleanRun run = run_clean(scanner, c.input, options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(fs::exists(orphan / "data.bin"), c.orphan_stays);
        EXPECT_EQ(fs::exists(cache / "c.bin"), c.cache_stays);
        for (const std::string& text : c.shown) {
            EXPECT_NE(run.text.find(text), std::string::npos) << text << "\n" << run.text;
        }
        for (const std::string& text : c.not_shown) {
            EXPECT_EQ(run.text.find(text), std::string::npos) << text << "\n" << run.text;
        }
        const auto heading = run.text.find(list_heading);
        if (heading != std::string::npos) {
            EXPECT_NE(run.text.find(list_heading + orphan.string() + "\n      d\n"), std::string::npos) << run.text;
            EXPECT_LT(heading, run.text.find("Executing PERMANENT CLEANUP..."));
        }
    }
}

TEST(CliClean, TheQuestionFollowsTheCautionListAndAFilterLeavesTheRestAlone) {
    JunkFixture junk;
    std::ostringstream errors;
    RunOptions options;
    options.filter.categories = std::set{CategoryType::DEV_CACHE};
    const CleanRun run = run_clean(junk.scanner(errors), "y\n", options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.text.find("Caution"), std::string::npos) << "no Caution target, no list";
    EXPECT_NE(run.text.find("Are you sure you want to permanently delete 2.0 KB across 1 target?"), std::string::npos);
    EXPECT_EQ(run.text.find("System Junk"), std::string::npos) << "the table shows only what is selected";
    EXPECT_TRUE(fs::exists(junk.first / "a.bin"));
    EXPECT_FALSE(fs::exists(junk.second));
}

TEST(CliClean, WhatWentWrongIsListedAfterTheFinishedLineAndTheStatusIsOne) {
    JunkFixture junk;
    std::ostringstream errors;
    const fs::path second = junk.second;
    const SystemScanner scanner = SystemScanner(
        test::empty_machine(),
        {{"Scanning...", 0.5,
          [=](const Machine&) {
              return TargetList{
                  make_target("r", "Relative", "relative/junk", 10, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d"),
                  make_target("b", "Junk Two", second, 2048, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d")};
          }}},
        errors);
    RunOptions options;
    options.yes = true;
    const CleanRun run = run_clean(scanner, "", options);
    EXPECT_EQ(run.status, 1);
    const auto finished = run.text.find("✅ Clean Finished! Reclaimed 2.0 KB of disk space.\n");
    ASSERT_NE(finished, std::string::npos) << run.text;
    EXPECT_NE(run.text.find("Failed to clean 'Relative': not an absolute path\n"
                            "Not everything was cleaned: 0 targets skipped, 1 error.\n"),
              std::string::npos)
        << run.text;
    EXPECT_LT(finished, run.text.find("Failed to clean 'Relative'"));
}

TEST(CliClean, AStopRequestFinishesTheTargetInHandAndReportsTheRunSoFar) {
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json);
        JunkFixture junk;
        std::ostringstream errors;
        RunOptions options;
        options.yes = true;
        options.json = json;
        int asked = 0;
        options.stop_requested = [&asked] { return ++asked > 1; };
        const CleanRun run = run_clean(junk.scanner(errors), "", options);
        EXPECT_EQ(run.status, 130);
        // Developer Caches come first: Junk Two is the target in hand when the stop is asked.
        EXPECT_FALSE(fs::exists(junk.second)) << "the first target was finished";
        EXPECT_TRUE(fs::exists(junk.first / "a.bin")) << "the second was never started";
        if (json) {
            EXPECT_NE(run.text.find("\"interrupted\": true"), std::string::npos) << run.text;
            EXPECT_NE(run.text.find("\"completed_items\": 1"), std::string::npos);
        } else {
            EXPECT_EQ(run.text.find("Clean Finished"), std::string::npos);
            EXPECT_NE(run.text.find("Clean interrupted: reclaimed 2.0 KB of disk space; 1 of 2 targets were handled"),
                      std::string::npos)
                << run.text;
        }
    }
}

TEST(CliClean, JsonWritesOneDocumentAndNothingElse) {
    JunkFixture junk;
    std::ostringstream errors;
    RunOptions options;
    options.yes = true;
    options.json = true;
    const CleanRun run = run_clean(junk.scanner(errors), "", options);
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.text.empty());
    EXPECT_EQ(run.text.front(), '{');
    EXPECT_EQ(run.text.find("Sorvanta"), std::string::npos);
    EXPECT_EQ(run.text.find("\x1b"), std::string::npos);
    EXPECT_NE(run.text.find("\"freed_bytes\": 3072"), std::string::npos) << run.text;
    EXPECT_FALSE(fs::exists(junk.first));
}

TEST(ProgressDisplay, PercentageIsAWholeNumberRightAlignedInThreeCharacters) {
    EXPECT_EQ(ProgressDisplay::percentage_text(0, 4), "  0%");
    EXPECT_EQ(ProgressDisplay::percentage_text(9, 20), " 45%");
    EXPECT_EQ(ProgressDisplay::percentage_text(199, 200), " 99%");
    EXPECT_EQ(ProgressDisplay::percentage_text(3, 3), "100%");
    EXPECT_EQ(ProgressDisplay::percentage_text(0, 0), "  0%");
}

TEST(ProgressDisplay, StaysOnScreenAtItsLastState) {
    std::ostringstream out;
    {
        ProgressDisplay progress(out, {{"Cleaning...", {}}}, 2);
        progress.update(1, {{"Processing: a", {}}});
        progress.update(2, {{"Processing: b", {}}});
    }
    const std::string text = plain(out.str());
    const auto last = text.rfind("\r");
    ASSERT_NE(last, std::string::npos);
    const std::string final_line = text.substr(last + 1);
    EXPECT_EQ(final_line.rfind("Processing: b ", 0), 0u);
    EXPECT_NE(final_line.find("100%\n"), std::string::npos);
    EXPECT_NE(text.find("Cleaning..."), std::string::npos);
    EXPECT_NE(text.find(" 50%"), std::string::npos);
}

TEST(Confirm, AcceptsOnlyAnExplicitYes) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"y\n", true}, {"YES\n", true}, {"  yes  \n", true}, {"n\n", false},
        {"no\n", false}, {"", false}, {"x\ny\n", true}, {"x\n", false}};
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        std::ostringstream out;
        std::istringstream in(input);
        EXPECT_EQ(confirm(out, in, {{"Sure?", {}}}), expected);
    }
}

}  // namespace
}  // namespace sorvanta::cli
