#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// The languages this build ships besides English, as --lang takes them ("de", "pt_BR"), in the
// order of translations/languages.txt.
std::span<const std::string_view> shipped_languages();

// "en, de, ar": every language --lang takes, for the usage error.
std::string language_list(std::span<const std::string_view> shipped);

// The language asked for by --lang or SORVANTA_LANG, in the form --lang takes: "pt-BR", "pt_br"
// and "PT_BR" are all "pt_BR"; nothing when it is neither English nor shipped.
std::optional<std::string> requested_language(std::string_view code, std::span<const std::string_view> shipped);

// The language of the user's display languages, best first as the system lists them ("de-DE",
// "pt-BR", "zh-Hans-CN"): the first one shipped, matched whole or by its language alone;
// English when none is.
std::string display_language(const std::vector<std::string>& ui_languages, std::span<const std::string_view> shipped);

}  // namespace sorvanta
