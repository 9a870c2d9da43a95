// The MAVO export in-process: its status for every refusal (with no calendar written), the
// usage switches, and a /ZZ that is saved before a later token fails.
#include "base/module.h"
#include "calendar/colours.h"
#include "calendar/usage_text.h"
#include "date/names.h"
#include "plugin/help_texts.h"
#include "tests/win/calendar_capture.h"

#include <gtest/gtest.h>

#include <string>

PLUGIN_EXPORT int WINAPI mavo(wchar_t* tail);

namespace {

int RunMavo(std::wstring tail) {
    return mavo(tail.data());
}

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(size - 1);
    return bytes;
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
    CalendarOutput out;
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
    CalendarOutput out;
    EXPECT_EQ(RunMavo(L"2 2025 /? /x"), 0);
    EXPECT_EQ(out.Take(), Utf8(kMavoUsageText));
    EXPECT_EQ(RunMavo(L"/??"), 0);
    EXPECT_EQ(out.Take(), Utf8(kMavoUsageText) + "\r\n\t\t\t\tMavo  1.7.4.1 (x64)\n");
}

TEST(CalendarDriver, SavedColoursStayWhenALaterTokenFails) {
    const wchar_t key[] = L"Software\\RUZovuvir\\Orvane";
    RegDeleteKeyW(HKEY_CURRENT_USER, key);
    CalendarOutput out;
    EXPECT_EQ(RunMavo(L"/zz:1e /x"), 1);
    wchar_t name[32];
    wsprintfW(name, L"Mavo default colors %X", g_normalAttribute >> 4);
    BYTE data[16] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, nullptr, data, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(data[0], 0x1E);
    RegDeleteKeyW(HKEY_CURRENT_USER, key);
    LoadStoredColourSets();
}

} // namespace
