#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/records/format.h"
#include "core/text/utf8.h"

namespace sorvanta {
namespace {

TEST(FormatSize, MatchesTheSizeTable) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},
        {-5, "0 B"},
        {std::numeric_limits<std::int64_t>::min(), "0 B"},
        {1, "1.0 B"},
        {1023, "1023.0 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {5242880, "5.0 MB"},
        {123456789, "117.74 MB"},
        {3221225472, "3.0 GB"},
        {1099511627776, "1.0 TB"},
        {std::int64_t{1} << 60, "1048576.0 TB"},
        {std::numeric_limits<std::int64_t>::max(), "8388608.0 TB"},
    };
    for (const auto& [size, text] : cases) {
        EXPECT_EQ(format_size(size), text) << size;
    }
}

TEST(ShortDecimal, RoundsHalfToEvenOnTheStoredValue) {
    const std::pair<double, const char*> cases[] = {
        {500.0, "500.0"}, {1.5, "1.5"},   {12.0, "12.0"},  {3.07, "3.07"}, {45.3, "45.3"},
        {0.125, "0.12"},  {0.375, "0.38"}, {2.675, "2.67"}, {0.0, "0.0"},   {-0.001, "0.0"},
        {99.999, "100.0"}, {-1.25, "-1.25"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(short_decimal(value), text) << value;
    }
}

TEST(Utf8, CutsByCodePointAndMeasuresWideSymbols) {
    EXPECT_EQ(utf8_prefix("José Ünïcode", 4), "José");
    EXPECT_EQ(utf8_prefix("⚡⚡⚡", 2), "⚡⚡");
    EXPECT_EQ(utf8_prefix("abc", 40), "abc");
    EXPECT_EQ(display_width("⚡ Sorvanta"), 11u);
    EXPECT_EQ(display_width("✅ Done"), 7u);
    EXPECT_EQ(sanitize_utf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(sanitize_utf8("\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(sanitize_utf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace sorvanta
