/*
 * Checks how panels and tables are laid out, by printing them to a string and comparing the lines
 * once colour codes are stripped. Exact lines pin the padding, and display widths pin that the
 * borders line up.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <regex>

#include "cli/term.h"
#include "core/text/utf8.h"

namespace sorvanta::cli {
namespace {

std::vector<std::string> plain_lines(const std::string& text) {
    // Removes the style sequences, an escape and bracket up to the letter m, because they take
    // bytes but no columns.
    const std::string plain = std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m"), "");
    std::vector<std::string> lines;
    std::istringstream stream(plain);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Term, PanelIsFittedToItsContent) {
    std::ostringstream out;
    print_panel(out, {{"⚡ Title", fmt::emphasis::bold}, {" - sub", {}}}, fmt::fg(fmt::terminal_color::blue));
    const auto lines = plain_lines(out.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "│ ⚡ Title - sub │");
    // Compared by display width, as box characters and the symbol take several bytes each.
    EXPECT_EQ(display_width(lines[0]), display_width(lines[1]));
    EXPECT_EQ(display_width(lines[2]), display_width(lines[1]));
}

TEST(Term, TableAlignsColumnsAndDrawsSections) {
    Table table("Title", {{"Name", {}, false}, {"Count", {}, true}}, fmt::emphasis::bold);
    table.add_row({{"alpha"}, {"1"}});
    table.add_row({{"b"}, {"1234567"}});
    table.add_section();
    table.add_row({{"TOTAL"}, {"1234568"}});
    std::ostringstream out;
    table.print(out);
    const auto lines = plain_lines(out.str());
    // Title, top border, header, rule, two rows, section rule, total and bottom border make nine.
    ASSERT_EQ(lines.size(), 9u);
    // The widest count has seven digits, so the five-letter heading gets two extra spaces on its
    // left.
    EXPECT_EQ(lines[2], "┃ Name  ┃   Count ┃");
    EXPECT_EQ(lines[4], "│ alpha │       1 │");
    EXPECT_EQ(lines[6], "├───────┼─────────┤");
    // Starts at 1 because the title line is not part of the box.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(display_width(lines[i]), display_width(lines[1])) << lines[i];
    }
}

}  // namespace
}  // namespace sorvanta::cli
