#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text the engine shows (a row's label, a target's name and description, a category or
// safety name) as translatable while the engine stays free of Qt: the macro is the text itself,
// and lupdate reads it as QT_TRANSLATE_NOOP. The front-ends translate such texts in the context
// "Engine" when they show them; JSON documents carry them untranslated.
#define SORVANTA_TEXT(context, text) text

namespace sorvanta {

// The pattern a text was filled in from ("Orphaned AppData: %1") and what filled it, so that a
// front-end can translate the pattern and fill it again. Empty when the text is whole.
struct TextPattern {
    std::string pattern;
    std::vector<std::string> args;
};

// The pattern with %1, %2, ... replaced by args in order; a marker without an argument stays.
std::string filled_in(std::string_view pattern, const std::vector<std::string>& args);

// filled_in, with the pattern and arguments kept in from.
std::string filled_in(std::string_view pattern, std::vector<std::string> args, TextPattern& from);

}  // namespace sorvanta
