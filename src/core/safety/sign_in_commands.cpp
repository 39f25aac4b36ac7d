/*
 * Turns command lines into the paths they name and into a sorted set of spellings that can be
 * compared. paths_in_command separates the program from its arguments, has words_of split the
 * arguments, and lets path_in reduce each piece to a path or to nothing. That part works on text
 * alone. commands_in_long_form first expands and lower-cases a command, then runs it through
 * paths_in_command and adds the long form of each path found.
 */
#include "core/safety/sign_in_commands.h"

#include <algorithm>
#include <cctype>

#include "core/platform/long_names.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_separator(char c) { return c == '\\' || c == '/'; }
// The cast matters: a byte of a UTF-8 name can be negative as a char, which the character
// functions do not accept.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_word(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool starts_with_folded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The path in one word of a command, from its drive letter or share on; empty when there is none.
std::string path_in(std::string_view word) {
    for (const std::string_view device : {"\\\\?\\", "\\??\\"}) {
        if (word.starts_with(device)) {
            word.remove_prefix(device.size());
            // "\\?\UNC\server\share" has become "UNC\server\share" here; it is rewritten as
            // "\\server\share" and examined again as an ordinary share.
            if (starts_with_folded(word, "unc\\")) {
                return path_in("\\\\" + std::string(word.substr(4)));
            }
        }
    }
    std::size_t start = std::string_view::npos;
    // A share is "\\server\share" at least: "//b" is a switch of wscript's.
    if (word.size() > 2 && is_separator(word[0]) && is_separator(word[1]) && word[2] != '?' && word[2] != '.') {
        const auto server_end = word.find_first_of("\\/", 2);
        if (server_end != std::string_view::npos && server_end > 2 && server_end + 1 < word.size()) {
            start = 0;
        }
    }
    for (std::size_t at = 0; start == std::string_view::npos && at + 2 < word.size(); ++at) {
        if (is_letter(word[at]) && word[at + 1] == ':' && is_separator(word[at + 2]) &&
            (at == 0 || !is_word(word[at - 1]))) {
            start = at;
        }
    }
    if (start == std::string_view::npos) {
        return {};
    }
    std::string path(word.substr(start));
    while (!path.empty() && (is_blank(path.back()) || path.back() == '.')) {
        path.pop_back();
    }
    return path;
}

// The words after the program, split at blanks outside quotes, the quotes dropped.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (const char c : text) {
        // A quote switches the mode without ending the word, so --dir="C:\My Files"\x stays one
        // word. An empty pair of quotes yields no word.
        if (c == '"') {
            quoted = !quoted;
        } else if (is_blank(c) && !quoted) {
            if (!word.empty()) {
                words.push_back(std::move(word));
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

std::vector<std::string> paths_in_command(std::string_view command) {
    while (!command.empty() && is_blank(command.front())) {
        command.remove_prefix(1);
    }
    std::string_view program;
    std::string_view rest;
    if (command.starts_with('"')) {
        const auto close = command.find('"', 1);
        // When the closing quote is missing, the whole remainder counts as the program and there
        // are no arguments.
        program = command.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        rest = close == std::string_view::npos ? std::string_view{} : command.substr(close + 1);
    } else {
        std::size_t end = command.find_first_of(" \t");
        // An unquoted "C:\Program Files\App\app.exe /silent" is cut after ".exe", not at its first
        // blank, while "app.exe.bak" does not match. The search is case-sensitive;
        // commands_in_long_form passes lower-cased text.
        for (std::size_t exe = 0; (exe = command.find(".exe", exe)) != std::string_view::npos; ++exe) {
            if (exe + 4 == command.size() || is_blank(command[exe + 4])) {
                end = exe + 4;
                break;
            }
        }
        program = command.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : command.substr(end);
    }
    std::vector<std::string> paths;
    for (std::string& word : words_of(rest)) {
        if (std::string path = path_in(word); !path.empty()) {
            paths.push_back(std::move(path));
        }
    }
    // The program goes to the front, ahead of the arguments' paths, when it names a path itself.
    if (std::string path = path_in(program); !path.empty()) {
        paths.insert(paths.begin(), std::move(path));
    }
    return paths;
}

std::vector<std::string> commands_in_long_form(const std::vector<std::string>& commands) {
    std::vector<std::string> forms;
    for (const std::string& command : commands) {
        forms.push_back(command);
        // Expansion has to come before the search for paths: "%ProgramFiles%\x" shows no drive
        // letter until then.
        const std::string expanded = lower_case_name(with_variables_expanded(path_from_utf8(command)));
        if (expanded != command) {
            forms.push_back(expanded);
        }
        for (const std::string& path : paths_in_command(expanded)) {
            forms.push_back(lower_case_name(long_form(path_from_utf8(path))));
        }
    }
    // unique removes only neighbouring duplicates, so the forms are sorted first.
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

}  // namespace sorvanta
