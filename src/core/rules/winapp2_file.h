#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// A FileKeyN line: the folder as written (variables and '\' kept), the file patterns, the flags.
struct Winapp2FileKey {
    std::string folder;
    std::vector<std::string> patterns;
    // The format's REMOVESELF implies RECURSE, so remove_self always comes with recurse.
    bool recurse = false;
    bool remove_self = false;
    int line = 0;
};

// One name or pattern of an ExcludeKeyN line. FILE names files directly in the folder; PATH with a
// pattern covers the matching files in the folder and every folder below it; PATH without one
// (pattern empty) covers the folder with everything in it.
struct Winapp2Exclude {
    std::string folder;
    std::string pattern;
    bool file = false;
    int line = 0;
};

struct Winapp2Entry {
    // The section's name without the format's trailing " *".
    std::string name;
    std::string lang_sec_ref;
    std::string section;
    std::optional<std::string> warning;
    std::vector<std::string> detect, detect_file, special_detect;
    std::vector<Winapp2FileKey> file_keys;
    std::vector<Winapp2Exclude> excludes;
    int line = 0;
};

struct Winapp2Document {
    std::vector<Winapp2Entry> entries;
    // One text per line that was skipped: "line 12: FileKey1 has no folder".
    std::vector<std::string> problems;
};

// Reads a rules file in the Winapp2 format: UTF-8, with or without a byte-order mark, lines ending
// in LF or CRLF, ';' starting a comment line, keys compared without regard to case. A malformed
// line is left out with one problem naming its 1-based line number; the rest of the file counts.
// Registry keys to delete (RegKeyN, ExcludeKey REG) and keys this engine has no use for (Default,
// DetectOS...) are read past without a word: the product never touches the registry.
Winapp2Document parse_winapp2(std::string_view text);

// The same reader a line at a time, for a file read in pieces: only the entries are kept, never
// the whole text.
class Winapp2Reader {
public:
    Winapp2Reader();
    ~Winapp2Reader();
    Winapp2Reader(const Winapp2Reader&) = delete;
    Winapp2Reader& operator=(const Winapp2Reader&) = delete;

    // One line of the file without its '\n' (a '\r' before it is dropped).
    void feed(std::string_view line);
    Winapp2Document finish();

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

}  // namespace sorvanta
