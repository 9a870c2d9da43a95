// Help texts: the names they answer to and the texts.
#include "calendar/usage_text.h"
#include "plugin/help_texts.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

TEST(CalendarHelp, EveryFeatureHasItsTextInAnyCase) {
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } cases[] = {
        {L"@EASTER", kEasterHelpText},
        {L"@holiday", kHolidayHelpText},
        {L"@InLieu", kInlieuHelpText},
        {L"@nextdow", kNextdowHelpText},
        {L"_T4", kT4HelpText},
        {L"_tomorrow", kTomorrowHelpText},
        {L"_YESTERDAY", kYesterdayHelpText},
    };
    static wchar_t text[kHelpRoom];
    for (const auto& c : cases) {
        ASSERT_TRUE(FindHelpText(c.name, text)) << c.name;
        EXPECT_STREQ(text, c.text);
    }
    EXPECT_EQ(wcslen(kT4HelpText), 53u);
}

TEST(CalendarHelp, MavoHelpIsTheUsageAndTheExplanation) {
    static wchar_t upper[kHelpRoom];
    static wchar_t mixed[kHelpRoom];
    ASSERT_TRUE(FindHelpText(L"MAVO", upper));
    ASSERT_TRUE(FindHelpText(L"mAvO", mixed));
    EXPECT_STREQ(upper, mixed);
    EXPECT_EQ(wcslen(upper), 1553u);
    EXPECT_EQ(std::wstring(upper), std::wstring(kMavoUsageText) + kMavoExplanationText);
}

TEST(CalendarHelp, OtherNamesHaveNoHelp) {
    static wchar_t text[kHelpRoom] = L"untouched";
    for (const wchar_t* name : {L"easter", L"t4", L"mavo ", L"", L"@easterx", L"_t"})
        EXPECT_FALSE(FindHelpText(name, text)) << name;
    EXPECT_STREQ(text, L"untouched");
}

} // namespace
