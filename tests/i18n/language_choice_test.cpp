#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "language_choice.h"

namespace sorvanta {
namespace {

constexpr std::array<std::string_view, 4> SHIPPED{"de", "pt_BR", "zh_CN", "ar"};

TEST(LanguageChoice, RequestedCodesAreReadInEverySpelling) {
    struct Case {
        std::string_view code;
        std::optional<std::string> taken;
    };
    for (const Case& c : {Case{"de", "de"}, Case{"DE", "de"}, Case{"pt-br", "pt_BR"}, Case{"PT_BR", "pt_BR"},
                          Case{"zh-cn", "zh_CN"}, Case{"en", "en"}, Case{"ar", "ar"}, Case{"fr", std::nullopt},
                          Case{"pt", std::nullopt}, Case{"", std::nullopt}, Case{"de_", std::nullopt},
                          Case{"../de", std::nullopt}, Case{"de/../ar", std::nullopt}}) {
        EXPECT_EQ(requested_language(c.code, SHIPPED), c.taken) << c.code;
    }
}

TEST(LanguageChoice, TheDisplayLanguageIsTheFirstShippedOneOrEnglish) {
    struct Case {
        std::vector<std::string> ui_languages;
        std::string chosen;
    };
    for (const Case& c : {Case{{"de-DE", "en-US"}, "de"}, Case{{"de-AT"}, "de"}, Case{{"fr-FR", "ar-EG"}, "ar"},
                          Case{{"en-GB", "de-DE"}, "en"}, Case{{"pt-PT"}, "pt_BR"}, Case{{"pt-BR"}, "pt_BR"},
                          Case{{"zh-Hans-CN"}, "zh_CN"}, Case{{"zh-TW"}, "en"}, Case{{"ja-JP"}, "en"},
                          Case{{}, "en"}}) {
        EXPECT_EQ(display_language(c.ui_languages, SHIPPED), c.chosen) << (c.ui_languages.empty() ? "" : c.ui_languages[0]);
    }
}

TEST(LanguageChoice, TheUsageErrorListsEnglishAndTheShippedLanguages) {
    EXPECT_EQ(language_list(SHIPPED), "en, de, pt_BR, zh_CN, ar");
    EXPECT_EQ(language_list({}), "en");
}

}  // namespace
}  // namespace sorvanta
