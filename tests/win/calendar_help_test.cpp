// Help and Usage: the names they answer to, the texts and the bounded usage copy.
#include "base/module.h"
#include "calendar/usage_text.h"
#include "plugin/help_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <string>

PLUGIN_EXPORT int WINAPI Help(const wchar_t* name);
PLUGIN_EXPORT int WINAPI Usage(const wchar_t* name, wchar_t* out);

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
    EXPECT_EQ(Help(L"easter"), 0);
    EXPECT_EQ(Help(nullptr), 0);
}

TEST(CalendarHelp, TitleNamesThePlugin) {
    wchar_t title[1024];
    FormatHelpTitle(title);
    EXPECT_STREQ(title, L"Mavo Plugin Help");
}

TEST(CalendarHelp, ShownHelpReportsOne) {
    // Without a display the message box returns at once; with one it would wait for a click.
    if (std::getenv("DISPLAY") != nullptr) GTEST_SKIP() << "a display would block";
    EXPECT_EQ(Help(L"_T4"), 1);
}

TEST(CalendarHelp, UsageIsTheSyntaxLineOnward) {
    wchar_t out[kUsageRoom + 8];
    wmemset(out, L'#', kUsageRoom + 8);
    ASSERT_EQ(Usage(L"Mavo", out), 1);
    const std::wstring usage = out;
    EXPECT_EQ(usage.size(), 625u);
    EXPECT_EQ(usage.rfind(L"MAVO [date | [month] [year]]", 0), 0u);
    EXPECT_EQ(usage.find(L'\n'), usage.find(L"\r\n") + 1);
    EXPECT_EQ(std::wstring(kMavoUsageText).substr(37), usage);
    EXPECT_EQ(out[kUsageRoom], L'#');
}

TEST(CalendarHelp, UsageAnswersOnlyMavo) {
    wchar_t out[8] = L"keep";
    EXPECT_EQ(Usage(L"@easter", out), 0);
    EXPECT_STREQ(out, L"keep");
    EXPECT_EQ(Usage(nullptr, out), 0);
    EXPECT_EQ(Usage(L"mavo", nullptr), 0);
    EXPECT_STREQ(out, L"keep");
}

} // namespace
