/*
 * Turns the text of a rules file into a Winapp2Document, one line at a time. Each line is cleaned,
 * then read as a comment, a section header or a Key=Value pair; a header appends an entry, and the
 * keys after it fill that last entry. What cannot be read becomes a problem carrying the current
 * line number, and reading goes on. Lines must be fed in file order, the first one first, and
 * finish comes last because it moves the document out.
 */
#include "core/rules/winapp2_file.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/text/utf8.h"

namespace sorvanta {

namespace {

// Strips spaces and tabs only, so a '\r' has to be gone before this is asked.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Gives at least one part, even for empty text, so callers may read parts[0] unchecked. Empty
// parts are kept to hold positions: "a||b" gives "a", "" and "b". The parts are views into text
// and live no longer than it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(trimmed(text.substr(0, at)));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// Empty patterns are dropped: "*.log;;*.tmp;" gives two, and ";" gives none, which the callers
// handle as no pattern at all.
std::vector<std::string> patterns_of(std::string_view text) {
    std::vector<std::string> patterns;
    for (const std::string_view pattern : split(text, ';')) {
        if (!pattern.empty()) {
            patterns.emplace_back(pattern);
        }
    }
    return patterns;
}

// "FileKey12" -> "filekey"; the number only orders keys, which the engine has no need of. Empty
// for a name that is not letters followed by digits.
std::string key_kind(std::string_view key) {
    // The casts to unsigned char matter: a byte beyond ASCII may be negative as a char, which
    // isalpha and isdigit do not accept.
    std::size_t letters = 0;
    while (letters < key.size() && std::isalpha(static_cast<unsigned char>(key[letters]))) {
        ++letters;
    }
    for (std::size_t at = letters; at < key.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(key[at]))) {
            return {};
        }
    }
    return ascii_lower(key.substr(0, letters));
}

}  // namespace

class Winapp2Reader::Reader {
public:
    // One line without its '\n', as it is in the file. A line beyond ASCII has its bytes that are
    // not UTF-8 made U+FFFD first, so that a path made from the text later never fails to convert.
    void feed(std::string_view line) {
        // The byte-order mark counts only at the very start of the file, while line_ is still 0.
        // Left in place, it would hide a '[' or ';' that opens the first line.
        if (line_ == 0 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);
        }
        // Counted before anything is read, blank lines and comments included, so problems and
        // entries carry the 1-based number an editor shows.
        ++line_;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (std::all_of(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80U) == 0; })) {
            read_line(trimmed(line));
        } else {
            // The views handed on point into this local copy, so whatever read_line keeps must be
            // copied into a string of its own.
            const std::string clean = sanitize_utf8(line);
            read_line(trimmed(clean));
        }
    }

    Winapp2Document finish() { return std::move(document_); }

private:
    void problem(const std::string& text) { document_.problems.push_back("line " + std::to_string(line_) + ": " + text); }

    void read_line(std::string_view line) {
        if (line.empty() || line.starts_with(';')) {
            return;
        }
        if (line.starts_with('[')) {
            read_header(line);
            return;
        }
        // Only the first '=' divides the line, so a value may hold more of them:
        // "FileKey1=C:\a=b|*.log" has the value "C:\a=b|*.log".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            problem("not a Key=Value line");
            return;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty()) {
            problem("a value without a key");
            return;
        }
        if (!in_entry_) {
            problem(std::string(key) + " lies outside any entry");
            return;
        }
        read_key(key, trimmed(line.substr(equals + 1)));
    }

    void read_header(std::string_view line) {
        // A bad header leaves the keys after it outside any entry, so none of them lands in the
        // entry before.
        in_entry_ = false;
        if (!line.ends_with(']')) {
            problem("a section header without ']'");
            return;
        }
        // The line starts with '[' and ends with ']', so it has at least two characters and size()
        // - 2 cannot wrap around.
        std::string_view name = trimmed(line.substr(1, line.size() - 2));
        // "[Foo Cache *]" gives "Foo Cache", the second trim taking the space before the star.
        // "[*]" leaves nothing and is refused below.
        if (name.ends_with('*')) {
            name = trimmed(name.substr(0, name.size() - 1));
        }
        if (name.empty()) {
            problem("a section header without a name");
            return;
        }
        Winapp2Entry entry;
        entry.name = std::string(name);
        entry.line = line_;
        document_.entries.push_back(std::move(entry));
        in_entry_ = true;
    }

    void read_key(std::string_view key, std::string_view value) {
        // in_entry_ is set only once an entry has been pushed, so back() exists here. The
        // reference stays good because nothing below adds an entry.
        Winapp2Entry& entry = document_.entries.back();
        const std::string kind = key_kind(key);
        const auto needs_value = [&](std::vector<std::string>& into) {
            if (value.empty()) {
                problem(std::string(key) + " has no value");
            } else {
                into.emplace_back(value);
            }
        };
        // Detect keys add up over several lines, while for LangSecRef, Section and Warning the
        // last line wins. A kind that matches no branch, the empty one included, is passed over
        // without a problem.
        if (kind == "detect") {
            needs_value(entry.detect);
        } else if (kind == "detectfile") {
            needs_value(entry.detect_file);
        } else if (kind == "specialdetect") {
            needs_value(entry.special_detect);
        } else if (kind == "langsecref") {
            entry.lang_sec_ref = std::string(value);
        } else if (kind == "section") {
            entry.section = std::string(value);
        } else if (kind == "warning") {
            entry.warning = std::string(value);
        } else if (kind == "filekey") {
            read_file_key(key, value, entry);
        } else if (kind == "excludekey") {
            read_exclude_key(key, value, entry);
        }
    }

    // Reads "folder|patterns|flags". "%AppData%\Foo|*.log;*.tmp|RECURSE" gives that folder, two
    // patterns and recurse. The key is added only at the end, so a problem on the way drops it
    // whole instead of leaving half a rule.
    void read_file_key(std::string_view key, std::string_view value, Winapp2Entry& entry) {
        const std::vector<std::string_view> parts = split(value, '|');
        Winapp2FileKey file_key;
        file_key.folder = std::string(parts[0]);
        file_key.line = line_;
        if (file_key.folder.empty()) {
            problem(std::string(key) + " has no folder");
            return;
        }
        if (parts.size() > 1) {
            file_key.patterns = patterns_of(parts[1]);
        }
        if (file_key.patterns.empty()) {
            problem(std::string(key) + " has no file pattern");
            return;
        }
        for (std::size_t at = 2; at < parts.size(); ++at) {
            const std::string flag = ascii_lower(parts[at]);
            if (flag == "recurse") {
                file_key.recurse = true;
            } else if (flag == "removeself") {
                file_key.recurse = true;
                file_key.remove_self = true;
            } else {
                // An unknown flag drops the key, since its reach is then uncertain. A trailing '|'
                // counts as an empty flag and ends here too.
                problem(std::string(key) + " has an unknown flag '" + std::string(parts[at]) + "'");
                return;
            }
        }
        entry.file_keys.push_back(std::move(file_key));
    }

    // Makes one exclude per pattern, all with the same folder: "PATH|%AppData%\Foo|*.db;*.ini"
    // gives two.
    void read_exclude_key(std::string_view key, std::string_view value, Winapp2Entry& entry) {
        const std::vector<std::string_view> parts = split(value, '|');
        const std::string kind = ascii_lower(parts[0]);
        if (kind == "reg") {
            return;
        }
        if (kind != "file" && kind != "path") {
            problem(std::string(key) + " has an unknown kind '" + std::string(parts[0]) + "'");
            return;
        }
        if (parts.size() < 2 || parts[1].empty() || parts.size() > 3) {
            problem(std::string(key) + (parts.size() > 3 ? " has too many parts" : " has no folder"));
            return;
        }
        std::string folder(parts[1]);
        std::vector<std::string> patterns = parts.size() == 3 ? patterns_of(parts[2]) : std::vector<std::string>{};
        // FILE|%Folder%\name.ext names the file in the folder part itself.
        if (kind == "file" && parts.size() == 2) {
            // "FILE|%AppData%\Foo\a.ini" becomes folder "%AppData%\Foo" and pattern "a.ini". The
            // name is copied out before resize cuts it off, and a folder ending in a slash names
            // no file.
            const auto slash = folder.find_last_of("\\/");
            if (slash == std::string::npos || slash + 1 == folder.size()) {
                problem(std::string(key) + " names no file");
                return;
            }
            patterns.push_back(folder.substr(slash + 1));
            folder.resize(slash);
        }
        if (patterns.empty()) {
            if (kind == "file") {
                problem(std::string(key) + " names no file");
                return;
            }
            // One empty pattern stands for the whole folder; without it the loop below would add
            // nothing and the exclusion would be lost.
            patterns.emplace_back();
        }
        for (std::string& pattern : patterns) {
            entry.excludes.push_back(Winapp2Exclude{folder, std::move(pattern), kind == "file", line_});
        }
    }

    Winapp2Document document_;
    int line_ = 0;
    bool in_entry_ = false;
};

Winapp2Reader::Winapp2Reader() : reader_(std::make_unique<Reader>()) {}

// Defined here, where Reader is complete, because the unique_ptr must be able to delete it.
Winapp2Reader::~Winapp2Reader() = default;

void Winapp2Reader::feed(std::string_view line) { reader_->feed(line); }

Winapp2Document Winapp2Reader::finish() { return reader_->finish(); }

Winapp2Document parse_winapp2(std::string_view text) {
    Winapp2Reader reader;
    while (!text.empty()) {
        const auto end = text.find('\n');
        reader.feed(text.substr(0, end));
        // Blank lines are still fed, to keep the numbering: "a\n\nb" feeds three lines. A final
        // '\n' adds no extra one.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return reader.finish();
}

}  // namespace sorvanta
