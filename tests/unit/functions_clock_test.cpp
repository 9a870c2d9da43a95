// The date functions in-process against the test clock: results and error lines, with a
// clock inside the calendar and one past 9999-12-31 (no valid today).
#include "base/plugin_info.h"
#include "base/split.h"
#include "functions/features.h"
#include "tests/support/report_stub.h"
#include "tests/support/test_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ClockCase {
    FeatureProc function;
    int year, month, day;
    const wchar_t* text;
    const wchar_t* result; // the buffer afterwards: the result, or the text kept on error
    const wchar_t* error;  // the one reported line, empty when none
};

const wchar_t kOutOfRange[] = L"Mavo plugin: Resulting date out of range\r\n";

TEST(FunctionsWithClock, ResultsAndErrors) {
    const ClockCase cases[] = {
        {f_nextdow, 2024, 7, 3, L"Mon,2024-07-03,1,3", L"2024-07-08", L""},
        {f_nextdow, 2024, 7, 3, L"Wed", L"2024-07-10", L""},
        {f_nextdow, 2024, 7, 3, L"weekdays,,6", L"2024-07-11", L""},
        {f_inlieu, 2024, 7, 6, L"", L"2024-07-05", L""},
        {f_easter, 2024, 3, 15, L"", L"2024-03-31", L""},
        {f_holiday, 2024, 3, 15, L"3,1,1,2025", L"2025-01-20", L""},
        {_tomorrow, 2024, 2, 28, L"", L"2024-02-29", L""},
        {_tomorrow, 9999, 12, 31, L"", L"-1", L""},
        // Past the calendar: walks and moves from today report the range, however far an
        // index would carry them; a date given still works.
        {f_nextdow, 10001, 8, 25, L"Mon,,127", L"Mon,,127", kOutOfRange},
        {f_nextdow, 10001, 8, 25, L"Sun-Sat,T,8", L"Sun-Sat,T,8", kOutOfRange},
        {f_nextdow, 10001, 8, 25, L"Mon,,-127", L"Mon,,-127", kOutOfRange},
        {f_inlieu, 10001, 8, 25, L"", L"", kOutOfRange},
        {f_nextdow, 10001, 8, 25, L"Mon,2024-07-03,1,3", L"2024-07-08", L""},
        {_tomorrow, 10001, 8, 25, L"", L"-1", L""},
    };
    for (const ClockCase& c : cases) {
        SetTestClock(c.year, c.month, c.day);
        ClearReported();
        std::wstring buffer(MAX_ARG_LEN, L'\0');
        buffer.replace(0, std::wstring(c.text).size(), c.text);
        c.function(buffer.data());
        EXPECT_EQ(std::wstring(buffer.c_str()), c.result) << c.text;
        EXPECT_EQ(ReportedText(), c.error) << c.text;
    }
}

TEST(FunctionsWithClock, TimeOfDay) {
    SetTestClock(2024, 3, 15, 9, 5);
    wchar_t buffer[MAX_ARG_LEN] = {};
    EXPECT_EQ(_t4(buffer), 0);
    EXPECT_EQ(std::wstring(buffer), L"0905");
}

} // namespace
