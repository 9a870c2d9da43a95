/*
 * Tests ParseDate and its number helpers against a test clock set to Friday 2024-03-15, with the
 * globals g_ruleYear and g_localeDateOrder set in SetUp and reset in TearDown. Parse fills a
 * SYSTEMTIME with 7s and calls ParseDate with an order code. On failure it checks the record was
 * not touched. On success it checks the day number, the weekday and the untouched time fields,
 * then formats the date. ExpectDates runs a table of inputs and expected texts under one order
 * code. Cases cover "today" with offsets, day numbers with epoch prefixes, compact, ISO week,
 * ordinal and separated dates, then the helpers StartsWithNumber, ParseUnsigned and ParseYear.
 */
#include <gtest/gtest.h>

#include <string>

#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/parse.h"
#include "date/state.h"
#include "tests/support/test_clock.h"
#include "tests/unit/civil_calendar.h"

namespace {

// Parse returns this text on failure, so failures compare like any expected date.
constexpr const wchar_t* kFails = L"fail";

// Today is Friday 2024-03-15, no rule year, the locale reads month-day-year.
class ParseDateTest : public testing::Test {
  protected:
    void SetUp() override {
        SetTestClock(2024, 3, 15);
        g_ruleYear = 0;
        g_localeDateOrder = 1;
    }
    void TearDown() override {
        g_ruleYear = 0;
        g_localeDateOrder = 1;
    }

    // The date as "yyyy-mm-dd", or "fail" (checking that a failure leaves the record alone).
    static std::wstring Parse(const wchar_t* text, unsigned char order = 0) {
        // Every field starts at 7, so any write on failure, or to a time field on success, shows
        // up.
        SYSTEMTIME out = {7, 7, 7, 7, 7, 7, 7, 7};
        if (ParseDate(text, order, &out) != 0) {
            const SYSTEMTIME untouched = {7, 7, 7, 7, 7, 7, 7, 7};
            EXPECT_EQ(0, memcmp(&out, &untouched, sizeof out)) << text;
            return kFails;
        }
        // For parsed dates the day number is positive, and its value modulo 7 must equal
        // wDayOfWeek. Sunday is 0, so a Friday gives 5.
        const int n = DateToDayNumber(out.wYear, out.wMonth, out.wDay);
        EXPECT_GT(n, 0) << text;
        EXPECT_EQ(out.wDayOfWeek, n % 7) << text;
        EXPECT_EQ(out.wHour, 7) << text; // only the date fields are written
        return DateText(out);
    }
};

struct DateCase {
    const wchar_t* text;
    const wchar_t* expected;
};

// The order code is printed with each failing text, because the same table runs under several
// codes.
void ExpectDates(const DateCase* begin, const DateCase* end, unsigned char order,
                 std::wstring (*parse)(const wchar_t*, unsigned char)) {
    for (const DateCase* c = begin; c != end; ++c) {
        EXPECT_EQ(parse(c->text, order), c->expected)
            << "text " << testing::PrintToString(std::wstring(c->text)) << " order " << int(order);
    }
}

#define EXPECT_DATES(cases, order) ExpectDates(std::begin(cases), std::end(cases), order, Parse)

TEST_F(ParseDateTest, TodayAndRelativeDays) {
    // "T" or "today" in any case, whole, optionally followed by one sign and digits, with no
    // spaces. For example, today-15 crosses the leap day to 2024-02-29. 154571 days back reaches
    // 1601-01-01, and 2913099 days forward reaches 9999-12-31. One day more either way fails, and
    // offsets too large for an int fail rather than wrap.
    const DateCase cases[] = {{L"T", L"2024-03-15"},
                              {L"t", L"2024-03-15"},
                              {L"today", L"2024-03-15"},
                              {L"TODAY", L"2024-03-15"},
                              {L"ToDaY", L"2024-03-15"},
                              {L"T+7", L"2024-03-22"},
                              {L"today-15", L"2024-02-29"},
                              {L"TODAY+0", L"2024-03-15"},
                              {L"t-0", L"2024-03-15"},
                              {L"T+00001", L"2024-03-16"},
                              {L"T7", kFails},
                              {L"T+", kFails},
                              {L"T+-1", kFails},
                              {L"T+1x", kFails},
                              {L"TO", kFails},
                              {L"TOD", kFails},
                              {L"TODAYS", kFails},
                              {L"today+", kFails},
                              {L"T +1", kFails},
                              {L" T", kFails},
                              {L"T ", kFails},
                              {L"T-154571", L"1601-01-01"},
                              {L"T-154572", kFails},
                              {L"T+2913099", L"9999-12-31"},
                              {L"T+2913100", kFails},
                              {L"T+99999999999999", kFails},
                              {L"T-99999999999999", kFails},
                              {L"TODAY+2147483647", kFails},
                              {L"today-2147483648", kFails}};
    EXPECT_DATES(cases, 0);
}

TEST_F(ParseDateTest, TodayKeepsTheClocksWeekday) {
    // The weekday comes from the clock: Friday is 5, and after moving the clock a day, Saturday is
    // 6.
    SYSTEMTIME out = {};
    ASSERT_EQ(ParseDate(L"T", 0, &out), 0);
    EXPECT_EQ(out.wDayOfWeek, 5);
    SetTestClock(2024, 3, 16);
    ASSERT_EQ(ParseDate(L"today", 0, &out), 0);
    EXPECT_EQ(DateText(out), L"2024-03-16");
    EXPECT_EQ(out.wDayOfWeek, 6);
}

TEST_F(ParseDateTest, RefreshesTodayUnlessTheTextIsEmpty) {
    // With g_today zeroed, empty or null text must fail before the clock is read. Any other text,
    // even one that cannot be parsed, refreshes g_today.
    g_today = SYSTEMTIME{};
    SYSTEMTIME out = {};
    EXPECT_EQ(ParseDate(L"", 0, &out), -1);
    EXPECT_EQ(ParseDate(nullptr, 0, &out), -1);
    EXPECT_EQ(g_today.wYear, 0);
    EXPECT_EQ(ParseDate(L"nonsense", 0, &out), -1);
    EXPECT_EQ(g_today.wYear, 2024);
    EXPECT_EQ(g_today.wDay, 15);
}

TEST_F(ParseDateTest, DayNumbers) {
    // A bare number or a D prefix counts days from 1980-01-01 as 0, U counts from 1970-01-01 as 0,
    // and A counts from 1601-01-01 as 1, so A0 fails. 16145, U19797 and A154572 all give
    // 2024-03-15. A short number such as "2024" is a day number, not a year. Prefixes take any
    // case and at most one sign.
    const DateCase cases[] = {{L"0", L"1980-01-01"},
                              {L"-1", L"1979-12-31"},
                              {L"2024", L"1985-07-17"},
                              {L"16145", L"2024-03-15"},
                              {L"D16145", L"2024-03-15"},
                              {L"A154572", L"2024-03-15"},
                              {L"U19797", L"2024-03-15"},
                              {L"d16145", L"2024-03-15"},
                              {L"a154572", L"2024-03-15"},
                              {L"u19797", L"2024-03-15"},
                              {L"A0", kFails},
                              {L"A-1", kFails},
                              {L"A1", L"1601-01-01"},
                              {L"A+1", L"1601-01-01"},
                              {L"A3067671", L"9999-12-31"},
                              {L"A3067672", kFails},
                              {L"D-138426", L"1601-01-01"},
                              {L"D-138427", kFails},
                              {L"D2929244", L"9999-12-31"},
                              {L"D2929245", kFails},
                              {L"D0", L"1980-01-01"},
                              {L"D+1", L"1980-01-02"},
                              {L"U0", L"1970-01-01"},
                              {L"U-134774", L"1601-01-01"},
                              {L"U-134775", kFails},
                              {L"U2932896", L"9999-12-31"},
                              {L"U2932897", kFails},
                              {L"-138426", L"1601-01-01"},
                              {L"-138427", kFails},
                              {L"2929244", L"9999-12-31"},
                              {L"2929245", kFails},
                              {L"+5", L"1980-01-06"},
                              {L"D", kFails},
                              {L"D-", kFails},
                              {L"D+", kFails},
                              {L"D1x", kFails},
                              {L"D 1", kFails},
                              {L"D--1", kFails},
                              {L"X1", kFails},
                              {L"DX", kFails},
                              {L"U+-1", kFails},
                              {L"1x", kFails},
                              {L"D99999999999", kFails},
                              {L"U-99999999999", kFails},
                              {L"99999999999", kFails},
                              {L"-99999999999", kFails}};
    EXPECT_DATES(cases, 0);
}

TEST_F(ParseDateTest, CompactDates) {
    // Eight digits are read as yyyymmdd and checked for month length, leap years and the range
    // 1601 to 9999. Nine digits fail, and 2929245 is only a day number past the end.
    const DateCase cases[] = {
        {L"20240315", L"2024-03-15"}, {L"20240230", kFails},        {L"16010101", L"1601-01-01"},
        {L"99991231", L"9999-12-31"}, {L"20240229", L"2024-02-29"}, {L"20230229", kFails},
        {L"20241301", kFails},        {L"20240001", kFails},        {L"20240100", kFails},
        {L"20240132", kFails},        {L"16010100", kFails},        {L"99991232", kFails},
        {L"16000101", kFails},        {L"100000101", kFails},       {L"2929245", kFails}};
    EXPECT_DATES(cases, 0);
}

TEST_F(ParseDateTest, IsoWeekDates) {
    // Only hyphens separate the parts, 'W' takes any case, and the week and day may carry any
    // number of digits, but a two-digit year fails. Week 53 exists only in long years such as 2020
    // and 2026. 2015-W01-1 falls in 2014, and 9999-W52-6 and -7 lie past 9999-12-31.
    const DateCase cases[] = {{L"2024-W11-5", L"2024-03-15"},  {L"2015-W01-1", L"2014-12-29"},
                              {L"2020-W53-7", L"2021-01-03"},  {L"2024-W53-1", kFails},
                              {L"2024/W11/5", kFails},         {L"2024-W11", kFails},
                              {L"9999-W52-5", L"9999-12-31"},  {L"9999-W52-7", kFails},
                              {L"9999-W52-6", kFails},         {L"2024-w11-5", L"2024-03-15"},
                              {L"2024-W11-05", L"2024-03-15"}, {L"2024-W11/5", kFails},
                              {L"2024.W11.5", kFails},         {L"2024-W00-1", kFails},
                              {L"2024-W01-0", kFails},         {L"2024-W01-8", kFails},
                              {L"2024-W54-1", kFails},         {L"1600-W52-1", kFails},
                              {L"1601-W01-1", L"1601-01-01"},  {L"2024-W1-1", L"2024-01-01"},
                              {L"2024-W-1-1", kFails},         {L"2024-WW1-1", kFails},
                              {L"2024-W11-5-1", kFails},       {L"2024-W11-5x", kFails},
                              {L"24-W11-5", kFails},           {L"2024-11-W5", kFails},
                              {L"2024W11-5", kFails},          {L"2026-W53-7", L"2027-01-03"},
                              {L"2021-W01-1", L"2021-01-04"},  {L"2024-W11-99999999999", kFails}};
    EXPECT_DATES(cases, 0);
}

TEST_F(ParseDateTest, OrdinalDates) {
    // yyyy-ddd with a hyphen only. "2024-03" is day 3 of 2024, not March. Day 366 exists only in
    // leap years, and day 0 fails.
    const DateCase cases[] = {
        {L"2024-075", L"2024-03-15"}, {L"2024-060", L"2024-02-29"}, {L"2023-060", L"2023-03-01"},
        {L"2023-366", kFails},        {L"2024-366", L"2024-12-31"}, {L"2024-367", kFails},
        {L"2024-03", L"2024-01-03"},  {L"2024/03", kFails},         {L"2024.03", kFails},
        {L"2024-000", kFails},        {L"2024-1", L"2024-01-01"},   {L"9999-365", L"9999-12-31"},
        {L"1601-001", L"1601-01-01"}, {L"2024-", kFails},           {L"2024-x", kFails}};
    EXPECT_DATES(cases, 0);
}

TEST_F(ParseDateTest, YearFirstDatesUnderEveryOrder) {
    // A year first is recognised under every order code, even 255. '/', '-' and '.' may be mixed,
    // and a leading '+' is accepted, but any extra text or a doubled separator fails.
    const DateCase cases[] = {{L"2024/03/15", L"2024-03-15"}, {L"2024-3-15", L"2024-03-15"},
                              {L"2024.03.15", L"2024-03-15"}, {L"2024-03/15", L"2024-03-15"},
                              {L"2024-02-30", kFails},        {L"2024-02-29", L"2024-02-29"},
                              {L"2024-13-01", kFails},        {L"2024-03-15-", kFails},
                              {L"2024-03-15-1", kFails},      {L"2024--03-15", kFails},
                              {L"2024-03-+15", kFails},       {L"2024-03-15 ", kFails},
                              {L"2024-03-", kFails},          {L"2024,03,15", kFails},
                              {L"+2024-03-15", L"2024-03-15"}};
    for (unsigned char order : {0, 1, 2, 3, 4, 255}) EXPECT_DATES(cases, order);
}

TEST_F(ParseDateTest, DayAndMonthWithoutYear) {
    // Without a year, the clock's year is used: orders 1 and 3 read month/day and order 2 reads
    // day/month. The date is checked in that year, so 2/29 fails once the clock is in 2023.
    const DateCase monthFirst[] = {
        {L"3/15", L"2024-03-15"}, {L"15/3", kFails},         {L"2-29", L"2024-02-29"},
        {L"2.30", kFails},        {L"12.31", L"2024-12-31"}, {L"0/1", kFails},
        {L"1/32", kFails},        {L"32/1", kFails},         {L"-3/15", kFails}};
    EXPECT_DATES(monthFirst, 1);
    EXPECT_DATES(monthFirst, 3);
    const DateCase dayFirst[] = {{L"3/15", kFails},
                                 {L"15/3", L"2024-03-15"},
                                 {L"29.2", L"2024-02-29"},
                                 {L"31-4", kFails},
                                 {L"31.12", L"2024-12-31"}};
    EXPECT_DATES(dayFirst, 2);
    SetTestClock(2023, 6, 1);
    EXPECT_EQ(Parse(L"2/29", 1), kFails);
    EXPECT_EQ(Parse(L"2/28", 1), L"2023-02-28");
}

TEST_F(ParseDateTest, ThreeNumbersInTheFieldOrder) {
    // Two-digit years 80 to 99 become 19xx and 0 to 79 become 20xx: "3-15-79" is 2079 and
    // "03/15/80" is 1980. A three-digit year such as 100 fails, and four-digit years must lie in
    // 1601 to 9999.
    const DateCase monthDayYear[] = {
        {L"03/15/24", L"2024-03-15"}, {L"03/15/80", L"1980-03-15"},  {L"03/15/1601", L"1601-03-15"},
        {L"03/15/100", kFails},       {L"3-15-79", L"2079-03-15"},   {L"3.15.99", L"1999-03-15"},
        {L"3/15/0", L"2000-03-15"},   {L"3/15/1600", kFails},        {L"13/15/24", kFails},
        {L"2/29/23", kFails},         {L"2/29/00", L"2000-02-29"},   {L"3/15/10000", kFails},
        {L"15/03/24", kFails},        {L"3/15/9999", L"9999-03-15"}, {L"-3/15/24", kFails}};
    EXPECT_DATES(monthDayYear, 1);
    const DateCase dayMonthYear[] = {{L"15.03.24", L"2024-03-15"},
                                     {L"03/15/24", kFails},
                                     {L"1/2/3", L"2003-02-01"},
                                     {L"31/4/2024", kFails}};
    EXPECT_DATES(dayMonthYear, 2);
    const DateCase yearMonthDay[] = {{L"24-03-15", L"2024-03-15"}, {L"99.12.31", L"1999-12-31"},
                                     {L"0-1-1", L"2000-01-01"},    {L"-5-1-1", kFails},
                                     {L"100/1/1", kFails},         {L"03/15/24", kFails}};
    EXPECT_DATES(yearMonthDay, 3);
}

TEST_F(ParseDateTest, OrderCodeUsesOnlyItsLowEightBitsAndFallsBackToTheLocale) {
    // The caller's int narrows to the low 8 bits: 257 is 1, 256 is 0.
    EXPECT_EQ(Parse(L"03/15/24", static_cast<unsigned char>(257)), L"2024-03-15");
    g_localeDateOrder = 2;
    // Codes 0, 4, 200 and kOrderDefault all fall back to g_localeDateOrder, while code 1 overrides
    // it.
    EXPECT_EQ(Parse(L"15.03.24", static_cast<unsigned char>(kOrderDefault)), L"2024-03-15");
    EXPECT_EQ(Parse(L"15.03.24", 0), L"2024-03-15");
    EXPECT_EQ(Parse(L"15.03.24", 4), L"2024-03-15");
    EXPECT_EQ(Parse(L"15.03.24", 200), L"2024-03-15");
    EXPECT_EQ(Parse(L"15.03.24", 1), kFails);
    EXPECT_EQ(Parse(L"15/3", 0), L"2024-03-15");
    g_localeDateOrder = 3;
    EXPECT_EQ(Parse(L"24-03-15", 0), L"2024-03-15");
    EXPECT_EQ(Parse(L"3/15", 0), L"2024-03-15");
}

TEST_F(ParseDateTest, RuleYearForcesYearMonthDayAndDefaultYear) {
    // With a rule year set, "3/15" is read as month/day in 1999 even under order 2. Three numbers
    // are read year-first whatever the code, and "T" still follows the clock.
    g_ruleYear = 1999;
    EXPECT_EQ(Parse(L"3/15", 2), L"1999-03-15");
    EXPECT_EQ(Parse(L"24-03-15", 1), L"2024-03-15");
    EXPECT_EQ(Parse(L"24-03-15", 2), L"2024-03-15");
    EXPECT_EQ(Parse(L"03/15/24", 1), kFails);
    EXPECT_EQ(Parse(L"T", 1), L"2024-03-15");
    g_ruleYear = 2023;
    // 2023 is no leap year, so the rule year rejects 2/29.
    EXPECT_EQ(Parse(L"2/29", 0), kFails);
}

// A clock outside the supported range gives no relative days at all.
TEST_F(ParseDateTest, RelativeDaysNeedAValidToday) {
    // The clock stands one day before 1601-01-01, so even an offset that lands inside the range
    // fails.
    SetTestClock(1600, 12, 31);
    EXPECT_EQ(Parse(L"T+2"), kFails);
    EXPECT_EQ(Parse(L"today+1"), kFails);
    SetTestClock(1601, 1, 1);
    EXPECT_EQ(Parse(L"T+1"), L"1601-01-02");
}

// Every ISO week date and ordinal date of whole years, against a day-by-day walk.
TEST_F(ParseDateTest, WholeYearsOfWeekAndOrdinalDates) {
    // The first and last supported years, plus years with 53 ISO weeks (2015, 2020, 2026) and
    // without them (1601, 2024, 9999).
    const int years[] = {1601, 2015, 2020, 2024, 2026, 9999};
    const auto selected = [&](int year) {
        for (int y : years) {
            if (y == year) return true;
        }
        return false;
    };
    // Weeks in year by the weekday of 31 December of that and the previous year.
    const auto p = [](int y) { return (y + y / 4 - y / 100 + y / 400) % 7; };
    const auto weeksIn = [&](int y) { return (p(y) == 4 || p(y - 1) == 3) ? 53 : 52; };
    CivilDay c;
    int checked = 0;
    // n and c advance together, one civil day per step, across the whole supported range.
    for (int n = kFirstDayNumber; n <= kLastDayNumber; ++n, NextCivilDay(c)) {
        const int isoWeekday = c.weekday == 0 ? 7 : c.weekday;
        int isoYear = c.year;
        // For 2024-03-15, ordinal 75 and weekday 5 give (75-5+10)/7=11, so W11-5. Week 0 belongs
        // to the last week of the previous ISO year, and a week past the year's count is week 1 of
        // the next.
        int week = (c.ordinal - isoWeekday + 10) / 7;
        if (week < 1) {
            --isoYear;
            week = weeksIn(isoYear);
        } else if (week > weeksIn(c.year)) {
            ++isoYear;
            week = 1;
        }
        // A day is checked only when its calendar year or its ISO year is selected, so ISO weeks
        // that cross into a neighbouring year are still covered.
        if (!selected(c.year) && !selected(isoYear)) continue;
        const std::wstring expected = DateText(c.year, c.month, c.day);
        if (selected(c.year)) {
            const std::wstring ordinal = Padded(c.year, 4) + L"-" + Padded(c.ordinal, 3);
            ASSERT_EQ(Parse(ordinal.c_str()), expected) << ordinal;
        }
        if (!selected(isoYear)) continue;
        const std::wstring text =
            Padded(isoYear, 4) + L"-W" + Padded(week, 2) + L"-" + std::to_wstring(isoWeekday);
        ASSERT_EQ(Parse(text.c_str()), expected) << text;
        ++checked;
    }
    // One week date per day in the ISO years 1601 (52 weeks), 2015 (53), 2020 (53), 2024 (52),
    // 2026 (53) and 9999 (52), less the two days past 9999-12-31.
    EXPECT_EQ(checked,
              7 * (52 + 53 + 53 + 52 + 53) + 7 * 52 - 2); // 9999-W52-6/7 lie past the range
    for (int year : years) {
        const std::wstring leapDay = Padded(year, 4) + L"-366";
        EXPECT_EQ(Parse(leapDay.c_str()) == kFails, !CivilLeap(year)) << leapDay;
        const std::wstring week53 = Padded(year, 4) + L"-W53-1";
        EXPECT_EQ(Parse(week53.c_str()) == kFails, weeksIn(year) == 52) << week53;
    }
}

TEST_F(ParseDateTest, HostileText) {
    // Inputs sized far beyond any real date: overlong numbers and letters must fail, but thousands
    // of leading zeros before a day number or an offset are still accepted.
    std::wstring digits(100000, L'9');
    EXPECT_EQ(Parse(digits.c_str()), kFails);
    const std::wstring zeros = std::wstring(9000, L'0') + L"16145";
    EXPECT_EQ(Parse(zeros.c_str()), L"2024-03-15");
    const std::wstring letters(100000, L'T');
    EXPECT_EQ(Parse(letters.c_str()), kFails);
    const std::wstring relative = L"T+" + std::wstring(10000, L'0') + L"1";
    EXPECT_EQ(Parse(relative.c_str()), L"2024-03-16");
    const std::wstring separators = L"2024" + std::wstring(5000, L'-') + L"1";
    EXPECT_EQ(Parse(separators.c_str()), kFails);
    for (const wchar_t* text :
         {L"2024\x01-03-15", L"\x7f", L"T\x00e9", L"\u0663", L"2024-\u0663-15", L"\uff12\uff10",
          L"T\u2212"
          L"1",
          L"2024\u201003\u201015", L"\U0001F4C5", L"99999999999/1/1", L"1/99999999999/2024",
          L"2147483647-1-1", L"-2147483648-1-1", L"4294967296-1", L"\t1", L"1\n", L"W11"}) {
        EXPECT_EQ(Parse(text), kFails) << static_cast<unsigned>(text[0]);
    }
}

TEST(ParseNumbers, StartsWithNumber) {
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {{L"1", 1},  {L"0x", 1}, {L"-1", 1}, {L"+9", 1}, {L"-", 0},   {L"+", 0},
                 {L"-x", 0}, {L"x1", 0}, {L" 1", 0}, {L"", 0},   {L"--1", 0}, {L"\u0661", 0}};
    for (const auto& c : cases) EXPECT_EQ(StartsWithNumber(c.text), c.expected) << c.text;
    EXPECT_EQ(StartsWithNumber(nullptr), 0);
}

TEST(ParseNumbers, ParseUnsigned) {
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {{L"42", 42},         {L"007", 7},          {L"+5", -1},
                 {L"-5", -1},         {L" 5", -1},          {L"5x", -1},
                 {L"", -1},           {L"99999999999", -1}, {L"2147483647", 2147483647},
                 {L"2147483648", -1}, {L"4294967338", -1},  {L"0", 0},
                 {L"5 ", -1},         {L"\u0665", -1},      {L"00000000000000000000001", 1}};
    for (const auto& c : cases) EXPECT_EQ(ParseUnsigned(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseUnsigned(nullptr), -1);
}

TEST_F(ParseDateTest, ParseYear) {
    // The empty and signed forms read the current year from g_today, refreshed here from the
    // clock.
    RefreshToday();
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {
        {L"", 2024},           {L"+1", 2025},        {L"-423", 1601},  {L"-424", -1},
        {L"1600", -1},         {L"9999", 9999},      {L"2024x", -1},   {L"+7975", 9999},
        {L"+7976", -1},        {L"+0", 2024},        {L"-0", 2024},    {L"1601", 1601},
        {L"10000", -1},        {L"+", -1},           {L"-", -1},       {L"x", -1},
        {L" 2024", -1},        {L"+1x", -1},         {L"02024", 2024}, {L"+99999999999", -1},
        {L"-99999999999", -1}, {L"99999999999", -1}, {L"++1", -1}};
    for (const auto& c : cases) EXPECT_EQ(ParseYear(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseYear(nullptr), -1);
}

} // namespace
