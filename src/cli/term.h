#pragma once

#include <fmt/color.h>

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace sorvanta::cli {

// A piece of text in one style. Lines are lists of spans so their visible width is known apart
// from the escape codes.
struct Span {
    std::string text;
    fmt::text_style style{};
};
using Line = std::vector<Span>;

// The escape codes are always written, whether or not the output is a terminal.
std::string render(const Line& line);
std::string paint(std::string_view text, fmt::text_style style);
bool is_plain(const fmt::text_style& style);
std::size_t visible_width(const Line& line);

// A box fitted to its single line of content.
void print_panel(std::ostream& out, const Line& content, fmt::text_style border_style);

struct Column {
    std::string header;
    fmt::text_style style{};
    bool right_aligned = false;
};

// A boxed table with a centred title, a styled header row and section separators.
class Table {
public:
    Table(std::string title, std::vector<Column> columns, fmt::text_style header_style);
    // Cells without their own style take the column's.
    void add_row(std::vector<Span> cells);
    void add_section();
    void print(std::ostream& out) const;

private:
    std::string title_;
    std::vector<Column> columns_;
    fmt::text_style header_style_;
    std::vector<std::vector<Span>> rows_;  // an empty row is a section separator
};

// A transient line with a spinner and a description. On an interactive terminal the spinner
// turns on its own; otherwise the line is redrawn only when the description changes. The line is
// erased when the status ends.
class LiveStatus {
public:
    LiveStatus(std::ostream& out, Line description, bool animate);
    ~LiveStatus();
    LiveStatus(const LiveStatus&) = delete;
    LiveStatus& operator=(const LiveStatus&) = delete;

    void update(Line description);

private:
    void draw_locked();

    std::ostream& out_;
    std::mutex mutex_;
    Line description_;
    std::size_t frame_ = 0;
    std::jthread ticker_;
};

}  // namespace sorvanta::cli
