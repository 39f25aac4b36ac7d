#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/junk_words.h"

namespace sorvanta {
namespace {

// Callers fold a name before they ask: a word with a capital or a duplicate would never match,
// or match twice, without any other test noticing.
TEST(JunkWords, EveryWordIsFoldedAndListedOnce) {
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> lists{
        {"FOLDER_NAMES", {junk_words::FOLDER_NAMES.begin(), junk_words::FOLDER_NAMES.end()}},
        {"NAMED_FOLDER_NAMES", {junk_words::NAMED_FOLDER_NAMES.begin(), junk_words::NAMED_FOLDER_NAMES.end()}},
        {"FOLDER_FIRST_WORDS", {junk_words::FOLDER_FIRST_WORDS.begin(), junk_words::FOLDER_FIRST_WORDS.end()}},
        {"FOLDER_LAST_WORDS", {junk_words::FOLDER_LAST_WORDS.begin(), junk_words::FOLDER_LAST_WORDS.end()}},
        {"FILE_EXTENSIONS", {junk_words::FILE_EXTENSIONS.begin(), junk_words::FILE_EXTENSIONS.end()}},
        {"ENTRY_PHRASES", {junk_words::ENTRY_PHRASES.begin(), junk_words::ENTRY_PHRASES.end()}},
    };
    std::set<std::string_view> whole_names;
    for (const auto& [name, words] : lists) {
        std::set<std::string_view> seen;
        for (const std::string_view word : words) {
            SCOPED_TRACE(std::string(name) + ": " + std::string(word));
            EXPECT_FALSE(word.empty());
            EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
            EXPECT_TRUE(seen.insert(word).second);
            if (name == "FILE_EXTENSIONS") {
                EXPECT_TRUE(word.starts_with(".") && word.find('.', 1) == std::string_view::npos);
            }
            // A rule's folder counts on both lists of whole names: one name on both is one too many.
            if (name == "FOLDER_NAMES" || name == "NAMED_FOLDER_NAMES") {
                EXPECT_TRUE(whole_names.insert(word).second);
            }
        }
    }
    EXPECT_TRUE(junk_words::holds(junk_words::FOLDER_NAMES, "code cache"));
    EXPECT_FALSE(junk_words::holds(junk_words::FOLDER_NAMES, "Code Cache"));
    EXPECT_FALSE(junk_words::holds(junk_words::FOLDER_NAMES, "codecache"));
}

}  // namespace
}  // namespace sorvanta
