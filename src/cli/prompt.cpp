#include "cli/prompt.h"

#include "cli/language.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sorvanta::cli {

namespace {

std::string trimmed_lower(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
    std::string answer(first, first < last.base() ? last.base() : first);
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer;
}

}  // namespace

bool confirm(std::ostream& out, std::istream& in, const Line& question) {
    for (;;) {
        out << render(question) << ' ' << paint("[y/n]", fmt::fg(fmt::terminal_color::magenta) | fmt::emphasis::bold)
            << ": " << std::flush;
        // A question that never reached the screen (the output failed) has no answer to take.
        if (!out) {
            return false;
        }
        std::string line;
        if (!std::getline(in, line)) {
            out << '\n';
            return false;
        }
        const std::string answer = trimmed_lower(line);
        if (answer == "y" || answer == "yes") {
            return true;
        }
        if (answer == "n" || answer == "no") {
            return false;
        }
        out << paint(translated("Terminal", "Please enter Y or N"), fmt::fg(fmt::terminal_color::red)) << '\n';
    }
}

}  // namespace sorvanta::cli
