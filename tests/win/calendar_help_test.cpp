// The Help and Usage exports: the names they answer to, the shown help, the title and the
// bounded usage copy.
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

TEST(CalendarHelp, OtherNamesShowNoHelp) {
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
