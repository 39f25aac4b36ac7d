#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/rules/winapp2_file.h"

namespace sorvanta {

// Reads a Winapp2-format rules file whole and parses it. Nothing, and why in error, when it
// cannot be read (missing, a folder, unreadable, unreasonably large for a rules file).
std::optional<Winapp2Document> read_rules_file(const std::filesystem::path& path, std::string& error);

// A rules file read for a front-end to tell the user about, the terminal's --rules and the
// window's winapp2.ini alike: a file that is not a rules file at all would fill the screen with
// its every line, so only the first lines its reader skipped are told and the rest counted.
struct ToldRulesFile {
    static constexpr std::size_t MAX_PROBLEMS_TOLD = 20;

    std::optional<Winapp2Document> document;
    std::string error;  // why there is no document

    std::span<const std::string> told_problems() const;
    std::size_t untold_problems() const;
};

ToldRulesFile read_rules_file_to_tell(const std::filesystem::path& path);

}  // namespace sorvanta
