#include <gtest/gtest.h>

#include <climits>

#include "base/text_scan.h"

namespace {

TEST(TextScan, ReadDecimalClampsToThirtyTwoBits) {
    const struct {
        const wchar_t* text;
        int value;
        int consumed;
        bool overflow;
    } cases[] = {{L"123", 123, 3, false},
                 {L"+7x", 7, 2, false},
                 {L"-0", 0, 2, false},
                 {L"007/", 7, 3, false},
                 {L"2147483647", INT_MAX, 10, false},
                 {L"2147483648", INT_MAX, 10, true},
                 {L"-2147483648", INT_MIN, 11, false},
                 {L"-2147483649", INT_MIN, 11, true},
                 {L"99999999999999999999999", INT_MAX, 23, true},
                 {L"-99999999999999999999999", INT_MIN, 24, true},
                 {L"x", 0, 0, false},
                 {L"-", 0, 0, false},
                 {L"+-1", 0, 0, false},
                 {L" 1", 0, 0, false},
                 {L"", 0, 0, false},
                 {L"\u0661", 0, 0, false}};
    for (const auto& c : cases) {
        const wchar_t* end = nullptr;
        bool overflow = !c.overflow;
        EXPECT_EQ(ReadDecimal(c.text, &end, &overflow), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
        EXPECT_EQ(overflow, c.overflow) << c.text;
    }
}

TEST(TextScan, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(FoldAscii(L'a'), L'A');
    EXPECT_EQ(FoldAscii(L'z'), L'Z');
    EXPECT_EQ(FoldAscii(L'Q'), L'Q');
    EXPECT_EQ(FoldAscii(L'\u00e9'), L'\u00e9');
    EXPECT_EQ(FoldAscii(L'{'), L'{');
    EXPECT_EQ(FoldAscii(L'`'), L'`');
}

} // namespace
