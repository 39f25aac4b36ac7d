#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "cli/commands/scan_command.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta::cli {
namespace {

// Each target in a place of its own: two targets at one place count once in the totals. The rows
// run on the scanner's threads, so the count is shared between them.
TargetPtr target_in(CategoryType category, std::int64_t size) {
    static std::atomic<int> count = 0;
    return make_target("t", "t", std::filesystem::absolute("p" + std::to_string(++count)), size, category,
                       SafetyLevel::SAFE, "d");
}

std::string run_scan_with(std::vector<DetectorRow> rows, ScanResult& result) {
    std::ostringstream out;
    std::istringstream in;
    std::ostringstream errors;
    const SystemScanner scanner = SystemScanner(test::empty_machine(), std::move(rows), errors);
    result = scan_and_show(scanner, Terminal{out, in, false});
    return out.str();
}

TEST(CliScan, EmptyResultShowsOnlyTheTotalRow) {
    ScanResult result;
    const std::string text = run_scan_with({}, result);
    EXPECT_NE(text.find("⚡ Sorvanta Studio"), std::string::npos);
    EXPECT_NE(text.find("Master System & Developer Cache Cleaner"), std::string::npos);
    EXPECT_NE(text.find("Privilege Status: "), std::string::npos);
    EXPECT_NE(text.find("Scan Analysis Complete ("), std::string::npos);
    EXPECT_NE(text.find("Category"), std::string::npos);
    EXPECT_NE(text.find("Targets Count"), std::string::npos);
    EXPECT_NE(text.find("Reclaimable Size"), std::string::npos);
    EXPECT_EQ(text.find("System Junk"), std::string::npos);
    const auto total = text.find("TOTAL RECLAIMABLE");
    ASSERT_NE(total, std::string::npos);
    const std::string total_row = text.substr(total, text.find('\n', total) - total);
    EXPECT_NE(total_row.find("0 B"), std::string::npos);
    EXPECT_NE(total_row.find("0\x1b"), std::string::npos);
    EXPECT_NE(text.find("\x1b["), std::string::npos) << "colour codes are written to any stream";
}

TEST(CliScan, RowsFollowCategoryOrderWhateverTheCompletionOrder) {
    std::vector<DetectorRow> rows{
        {"late", 0.2,
         [](const Machine&) {
             return TargetList{target_in(CategoryType::SUSPICIOUS_TEMP, 1024), target_in(CategoryType::SUSPICIOUS_TEMP, 1024)};
         }},
        {"dev", 0.1, [](const Machine&) { return TargetList{target_in(CategoryType::DEV_CACHE, 1536)}; }},
    };
    ScanResult result;
    const std::string text = run_scan_with(rows, result);
    const auto dev = text.find("Developer Caches");
    const auto susp = text.find("Suspicious Temp Executables");
    const auto total = text.find("TOTAL RECLAIMABLE");
    ASSERT_NE(dev, std::string::npos);
    ASSERT_NE(susp, std::string::npos);
    EXPECT_LT(dev, susp);
    EXPECT_LT(susp, total);
    EXPECT_NE(text.find("1.5 KB"), std::string::npos);
    EXPECT_NE(text.find("3.5 KB"), std::string::npos);
    EXPECT_EQ(result.total_targets(), 3);
}

TEST(CliScan, StatusLineShowsEachDetectorAndIsErasedAtTheEnd) {
    ScanResult result;
    const std::string text = run_scan_with({{"Scanning GPU Shader Caches...", 0.85, [](const Machine&) { return TargetList{}; }}}, result);
    EXPECT_NE(text.find("Analyzing disk caches..."), std::string::npos);
    EXPECT_NE(text.find("Scanning GPU Shader Caches..."), std::string::npos);
    EXPECT_NE(text.find("Scan completed!"), std::string::npos);
    const auto erased = text.rfind("\r\x1b[2K");
    ASSERT_NE(erased, std::string::npos);
    EXPECT_LT(erased, text.find("Scan Analysis Complete"));
}

TEST(CliScan, TotalRowKeepsTheColumnColoursUnderItsBoldStyle) {
    ScanResult result;
    const std::string text = run_scan_with({}, result);
    const auto total = text.find("TOTAL RECLAIMABLE");
    ASSERT_NE(total, std::string::npos);
    const std::string row = text.substr(text.rfind('\n', total) + 1, text.find('\n', total) - text.rfind('\n', total) - 1);
    EXPECT_NE(row.find(fmt::format(fmt::emphasis::bold | fmt::fg(fmt::terminal_color::cyan), "TOTAL RECLAIMABLE")),
              std::string::npos)
        << row;
    EXPECT_NE(row.find(fmt::format(fmt::emphasis::bold | fmt::fg(fmt::terminal_color::yellow), "0")), std::string::npos)
        << row;
    EXPECT_NE(row.find(fmt::format(fmt::emphasis::bold | fmt::fg(fmt::terminal_color::green), "0 B")), std::string::npos)
        << row;
}

TEST(CliScan, ADetectorFailureLineIsNeverGluedToTheSpinnerLine) {
    std::ostringstream out;
    std::istringstream in;
    LineRelay relay([&out](std::string_view line) { out << line << '\n'; });
    std::ostream messages(&relay);
    const SystemScanner scanner =
        SystemScanner(test::empty_machine(),
                                   {{"Scanning Web Browser Caches...", 0.5,
                                     [](const Machine&) -> TargetList {
                                         // Long enough for the spinner to turn a few times around the failure.
                                         std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                         throw std::runtime_error("boom");
                                     }}},
                                   messages);
    ScanResult result = scan_and_show(scanner, Terminal{out, in, true, true, &relay});
    const std::string text = out.str();
    const auto error = text.find("Error in detector (Scanning Web Browser Caches...): boom\n");
    ASSERT_NE(error, std::string::npos) << text;
    // The line starts right after an erase of the status line, never after a spinner frame.
    EXPECT_EQ(text.rfind("\r\x1b[2K", error), error - 5);
}

TEST(CliScan, WithoutColourOrLiveLinesTheReportHoldsNoEscapeCode) {
    set_color_enabled(false);
    std::ostringstream out;
    std::istringstream in;
    std::ostringstream errors;
    const SystemScanner scanner = SystemScanner(
        test::empty_machine(), {{"dev", 0.1, [](const Machine&) { return TargetList{target_in(CategoryType::DEV_CACHE, 1536)}; }}},
        errors);
    scan_and_show(scanner, Terminal{out, in, false, false});
    set_color_enabled(true);
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find('\r'), std::string::npos);
    EXPECT_NE(out.str().find("TOTAL RECLAIMABLE"), std::string::npos);
    EXPECT_EQ(out.str().find("Analyzing disk caches..."), std::string::npos) << "no status line into a pipe";
}

}  // namespace
}  // namespace sorvanta::cli
