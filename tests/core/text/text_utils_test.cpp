// The wave value and the byte-string helpers.
#include <gtest/gtest.h>

#include <climits>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/sim/sim.hpp"
#include "core/text/text.hpp"

TEST(WaveValue, QuarterTurnsAndNegativeProducts) {
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {
        {0, 5, 128}, {18, 5, 255}, {54, 5, 0}, {-18, 5, 0}, {-54, 5, 255},
        {72, 5, 128},  // 360 degrees wraps to 0
        {-72, 5, 128},
    };
    for (const Case& c : cases) EXPECT_EQ(waveValue(c.a, c.b), c.expected) << c.a << " x " << c.b;
}

TEST(WaveValue, EveryDegreeMatchesTheFormulaInRange) {
    // The table and the direct path agree with the formula at every degree
    // and stay in 0..255; a huge product does not overflow.
    for (int d = -720; d <= 720; ++d) {
        const int v = waveValue(d, 1);
        const double expected = std::floor((std::sin(d * 3.141592653589793 / 180.0) + 1.0) * 128.0 + 0.5);
        EXPECT_EQ(v, std::min(255.0, expected)) << d;
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 255);
    }
    const int big = waveValue(INT_MAX, 8);
    EXPECT_GE(big, 0);
    EXPECT_LE(big, 255);
}

TEST(TextUtils, TrimReplaceSplit) {
    EXPECT_EQ(trimSpaces("  x "), "x");
    EXPECT_EQ(trimSpaces("   "), "   ");
    EXPECT_EQ(trimSpaces(""), "");
    EXPECT_EQ(trimSpaces("\tx\t"), "\tx\t");  // only the space byte counts
    EXPECT_EQ(trimSpaces(" a b "), "a b");

    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abcabc", "bc", ""), "aa");
    EXPECT_EQ(replaceAll("xyz", "q", "r"), "xyz");
    EXPECT_EQ(replaceAll("xyz", "", "r"), "xyz");  // an empty search is refused, not an endless loop

    using Pieces = std::vector<std::string>;
    EXPECT_EQ(splitString("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(splitString("a,", ','), (Pieces{"a", ""}));
    EXPECT_EQ(splitString("", ','), (Pieces{""}));
    EXPECT_EQ(splitString("|", '|'), (Pieces{"", ""}));
}

TEST(TextUtils, Int64WithSeparators) {
    char buffer[INT64_TEXT_SIZE];
    struct Case {
        long long value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_STREQ(int64ToText(buffer, c.value), c.text);
    EXPECT_EQ(std::string(int64ToText(buffer, LLONG_MIN)).size(), 26u);
}
