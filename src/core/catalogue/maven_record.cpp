/*
 * Parses a resolver record into the set of files it names as downloaded. Each line is cut off,
 * stripped of leading blanks and passed to key_of, which undoes the escapes; the key is then split
 * into file and repository. A bad line does not stop the reading but raises
 * any_local_or_unreadable, so callers must check that flag before relying on the set.
 */
#include "core/catalogue/maven_record.h"

#include <cstdint>
#include <optional>

namespace sorvanta {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\f'; }

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Expects a code point that is no surrogate, which key_of sees to. For example 0xE9 takes two
// bytes: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9.
void append_utf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads the four hex digits of a \u escape that starts at line[at] (the backslash).
std::optional<std::uint32_t> unit_at(std::string_view line, std::size_t at) {
    if (at + 6 > line.size() || line[at] != '\\' || line[at + 1] != 'u') {
        return std::nullopt;
    }
    std::uint32_t unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hex_digit(line[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    return unit;
}

// The unescaped key of one line; nothing when an escape in it is broken.
std::optional<std::string> key_of(std::string_view line) {
    std::string key;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '=' || c == ':' || is_blank(c)) {
            return key;
        }
        if (c != '\\') {
            key += c;
            continue;
        }
        if (at + 1 == line.size()) {
            return std::nullopt;
        }
        const char escaped = line[at + 1];
        if (escaped != 'u') {
            // Any other escaped character stands for itself, so "\:" adds a colon without ending
            // the key.
            key += escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 'f' ? '\f' : escaped;
            ++at;
            continue;
        }
        const auto unit = unit_at(line, at);
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) {
            return std::nullopt;
        }
        // Stops on the last hex digit; the loop's own step then moves past it, and at + 1 is where
        // a second escape would start.
        at += 5;
        std::uint32_t code = *unit;
        if (code >= 0xD800 && code <= 0xDBFF) {
            const auto low = unit_at(line, at + 1);
            if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                return std::nullopt;
            }
            // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            at += 6;
        }
        append_utf8(code, key);
    }
    return key;
}

}  // namespace

MavenRecord read_maven_record(std::string_view text) {
    MavenRecord record;
    while (!text.empty()) {
        // A "\r\n" ending yields an extra empty line, which is skipped below.
        const auto end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && is_blank(line.front())) {
            line.remove_prefix(1);
        }
        if (line.empty() || line.front() == '#' || line.front() == '!') {
            continue;
        }
        const auto key = key_of(line);
        const auto arrow = key ? key->rfind('>') : std::string::npos;
        // "lib-1.0.jar>central=" splits at 11 and counts as downloaded; "lib-1.0.jar>=" has
        // nothing after the arrow and counts as local.
        if (arrow == std::string::npos || arrow == 0 || arrow + 1 == key->size()) {
            record.any_local_or_unreadable = true;
            continue;
        }
        record.downloaded.insert(key->substr(0, arrow));
    }
    return record;
}

}  // namespace sorvanta
