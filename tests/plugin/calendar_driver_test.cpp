// The MAVO export in-process: its status for every refusal (with no calendar written) and
// the usage switches.
#include "base/module.h"
#include "calendar/colours.h"
#include "calendar/usage_text.h"
#include "date/names.h"
#include "plugin/help_texts.h"
#include "tests/plugin/capture.h"

#include <gtest/gtest.h>

#include <string>

PLUGIN_EXPORT int WINAPI mavo(wchar_t* tail);

namespace {

int RunMavo(std::wstring tail) {
    return mavo(tail.data());
}

TEST(CalendarDriver, NullTailFails) {
    EXPECT_EQ(mavo(nullptr), 1);
}

TEST(CalendarDriver, RefusalsEndWithStatusOneAndNoCalendar) {
    const std::wstring longCountry(128, L'x');
    const wchar_t* tails[] = {
        L"/x",  L"2 2025 /q", L"/w:funday", L"/W=8",  L"/z:1",     L"/z:11",
        L"4 5", L"0",         L"13",        L"123",   L"16000101", L"2024 2025 2026",
        L"ap",  L"nonsense",  L"/o:x",      L"/x /?", L"/",
    };
    Captured out(Stream::kOutput);
    for (const wchar_t* tail : tails) {
        EXPECT_EQ(RunMavo(tail), 1) << tail;
        EXPECT_EQ(out.Take(), "") << tail;
    }
    EXPECT_EQ(RunMavo(L"5 2025 /c:" + longCountry), 1);
    EXPECT_EQ(out.Take(), "");
    EXPECT_EQ(RunMavo(L"5 2025 /c:" + longCountry.substr(1)), 0);
    EXPECT_NE(out.Take().find("May 2025"), std::string::npos);
}

TEST(CalendarDriver, UsageSwitchShowsTheUsageTextOnly) {
    Captured out(Stream::kOutput);
    EXPECT_EQ(RunMavo(L"2 2025 /? /x"), 0);
    EXPECT_EQ(out.Take(), Utf8(kMavoUsageText));
    EXPECT_EQ(RunMavo(L"/??"), 0);
    EXPECT_EQ(out.Take(), Utf8(kMavoUsageText) + "\r\n\t\t\t\tMavo  1.7.4.1 (x64)\n");
}

} // namespace
