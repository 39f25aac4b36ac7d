#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/rules/winapp2_file.h"

namespace sorvanta {

// Reads a Winapp2-format rules file whole and parses it. Nothing, and why in error, when it
// cannot be read (missing, a folder, unreadable, unreasonably large for a rules file).
std::optional<Winapp2Document> read_rules_file(const std::filesystem::path& path, std::string& error);

}  // namespace sorvanta
