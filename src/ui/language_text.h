#pragma once

#include <QString>

#include <string_view>

#include "core/records/models.h"
#include "core/text/engine_text.h"

namespace sorvanta::ui {

// A text the engine made, in the window's language: its translation in the context "Engine", or
// the text as it is when the catalogue has none (a rules file's own entry names).
QString engine_text(std::string_view text);

// A text the engine filled in from a pattern: the pattern translated and filled again. Without a
// pattern, a name such as "Google Chrome Cache (Profile 2: Code Cache)" is translated before its
// parentheses, which hold folder names.
QString engine_text(const TextPattern& from, std::string_view text);

QString target_name(const CleanTarget& target);
QString target_description(const CleanTarget& target);

}  // namespace sorvanta::ui
