#include "cli/term.h"

#include <array>
#include <atomic>
#include <chrono>
#include <iterator>

#include "core/text/utf8.h"

namespace sorvanta::cli {

namespace {

std::atomic<bool> color_on{true};

std::string repeat(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

std::string padded(const Span& cell, std::size_t width, bool right_aligned) {
    const std::size_t used = display_width(cell.text);
    const std::string fill(width > used ? width - used : 0, ' ');
    const std::string text = paint(cell.text, cell.style);
    return right_aligned ? fill + text : text + fill;
}

// The column's style under the cell's own: the cell's colours win, emphasis adds up.
fmt::text_style merged(const fmt::text_style& column, const fmt::text_style& cell) {
    fmt::text_style style = cell;
    if (!cell.has_foreground() && column.has_foreground()) {
        style |= fmt::fg(column.get_foreground());
    }
    if (!cell.has_background() && column.has_background()) {
        style |= fmt::bg(column.get_background());
    }
    if (column.has_emphasis()) {
        style |= fmt::text_style(column.get_emphasis());
    }
    return style;
}

}  // namespace

void set_color_enabled(bool enabled) { color_on = enabled; }

bool color_enabled() { return color_on; }

bool is_plain(const fmt::text_style& style) {
    return !style.has_foreground() && !style.has_background() && !style.has_emphasis();
}

std::string paint(std::string_view text, fmt::text_style style) {
    if (is_plain(style) || !color_on) {
        return std::string(text);
    }
    return fmt::format(style, "{}", text);
}

std::string render(const Line& line) {
    std::string text;
    for (const Span& span : line) {
        text += paint(span.text, span.style);
    }
    return text;
}

std::size_t visible_width(const Line& line) {
    std::size_t width = 0;
    for (const Span& span : line) {
        width += display_width(span.text);
    }
    return width;
}

void print_panel(std::ostream& out, const Line& content, fmt::text_style border_style) {
    const std::string bar = repeat("─", visible_width(content) + 2);
    out << paint("╭" + bar + "╮", border_style) << '\n'
        << paint("│", border_style) << ' ' << render(content) << ' ' << paint("│", border_style) << '\n'
        << paint("╰" + bar + "╯", border_style) << '\n';
}

Table::Table(std::string title, std::vector<Column> columns, fmt::text_style header_style)
    : title_(std::move(title)), columns_(std::move(columns)), header_style_(header_style) {}

void Table::add_row(std::vector<Span> cells) {
    cells.resize(columns_.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].style = merged(columns_[i].style, cells[i].style);
    }
    rows_.push_back(std::move(cells));
}

void Table::add_section() { rows_.emplace_back(); }

void Table::print(std::ostream& out) const {
    std::vector<std::size_t> widths;
    for (const Column& column : columns_) {
        widths.push_back(display_width(column.header));
    }
    for (const auto& row : rows_) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], display_width(row[i].text));
        }
    }
    std::size_t inner = 0;
    for (std::size_t width : widths) {
        inner += width + 3;
    }
    inner -= 1;

    const auto rule = [&](std::string_view left, std::string_view fill, std::string_view middle, std::string_view right) {
        std::string text(left);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            text += repeat(fill, widths[i] + 2);
            text += i + 1 < widths.size() ? middle : right;
        }
        return text;
    };
    const auto row_text = [&](const std::vector<Span>& cells, std::string_view bar) {
        std::string text(bar);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += ' ' + padded(cells[i], widths[i], columns_[i].right_aligned) + ' ';
            text += bar;
        }
        return text;
    };

    const std::size_t title_width = display_width(title_);
    const std::size_t table_width = inner + 2;
    const std::size_t title_indent = table_width > title_width ? (table_width - title_width) / 2 : 0;
    out << std::string(title_indent, ' ') << paint(title_, fmt::emphasis::italic) << '\n';

    std::vector<Span> header;
    for (const Column& column : columns_) {
        header.push_back({column.header, header_style_});
    }
    out << rule("┏", "━", "┳", "┓") << '\n' << row_text(header, "┃") << '\n' << rule("┡", "━", "╇", "┩") << '\n';
    for (const auto& row : rows_) {
        out << (row.empty() ? rule("├", "─", "┼", "┤") : row_text(row, "│")) << '\n';
    }
    out << rule("└", "─", "┴", "┘") << '\n';
}

namespace {

constexpr std::array<std::string_view, 10> SPINNER_FRAMES{"⠋", "⠙", "⠹", "⠸", "⠼", "⠴", "⠦", "⠧", "⠇", "⠏"};

}  // namespace

LiveStatus::LiveStatus(std::ostream& out, Line description, bool animate, bool live)
    : out_(out), live_(live), description_(std::move(description)) {
    {
        std::lock_guard lock(mutex_);
        draw_locked();
    }
    if (animate && live_) {
        ticker_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
                std::lock_guard lock(mutex_);
                ++frame_;
                draw_locked();
            }
        });
    }
}

LiveStatus::~LiveStatus() {
    if (ticker_.joinable()) {
        ticker_.request_stop();
        ticker_.join();
    }
    std::lock_guard lock(mutex_);
    erase_locked();
    out_ << std::flush;
}

void LiveStatus::update(Line description) {
    std::lock_guard lock(mutex_);
    description_ = std::move(description);
    draw_locked();
}

void LiveStatus::print_above(std::string_view text) {
    std::lock_guard lock(mutex_);
    erase_locked();
    out_ << text << '\n';
    draw_locked();
}

void LiveStatus::erase_locked() {
    if (live_) {
        out_ << "\r\x1b[2K";
    }
}

void LiveStatus::draw_locked() {
    if (!live_) {
        out_ << std::flush;
        return;
    }
    const Span spinner{std::string(SPINNER_FRAMES[frame_ % SPINNER_FRAMES.size()]), fmt::fg(fmt::terminal_color::green)};
    out_ << "\r\x1b[2K" << render({spinner}) << ' ' << render(description_) << std::flush;
}

LineRelay::LineRelay(Receiver fallback) : fallback_(std::move(fallback)) {}

void LineRelay::route(Receiver receiver) {
    std::lock_guard lock(mutex_);
    receiver_ = std::move(receiver);
}

void LineRelay::unroute() {
    std::lock_guard lock(mutex_);
    receiver_ = nullptr;
}

LineRelay::int_type LineRelay::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) {
        return traits_type::not_eof(ch);
    }
    std::lock_guard lock(mutex_);
    if (traits_type::to_char_type(ch) != '\n') {
        pending_ += traits_type::to_char_type(ch);
        return ch;
    }
    const Receiver& receiver = receiver_ ? receiver_ : fallback_;
    if (receiver) {
        receiver(pending_);
    }
    pending_.clear();
    return ch;
}

}  // namespace sorvanta::cli
