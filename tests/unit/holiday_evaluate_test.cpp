#include <algorithm>
#include <cstring>
#include <string>

#include "base/split.h"
#include "date/calendar_math.h"
#include "date/state.h"
#include "holidays/evaluate.h"
#include "tests/support/test_clock.h"
#include "tests/unit/holiday_fixture.h"

namespace {

// Stands in for the host: any text is replaced by the expansion the test chose.
std::wstring g_expansion;
std::wstring g_expanded; // what the last expansion was given
int g_yearDuringExpansion;
int g_expansions;

void FakeExpand(wchar_t* text) {
    g_expanded = text;
    g_yearDuringExpansion = g_ruleYear;
    ++g_expansions;
    wcscpy(text, g_expansion.c_str());
}

class EvaluateHolidays : public HolidayTest {
  protected:
    void SetUp() override {
        HolidayTest::SetUp();
        SetTestClock(2024, 3, 15);
        g_expansion.clear();
        g_expanded.clear();
        g_expansions = 0;
        std::memset(marks, 0xff, sizeof marks); // evaluation must clear what it is given
    }

    int Evaluate(int year) { return EvaluateHolidaysWith(year, marks, FakeExpand); }

    // The marked days as "month-day" texts, in calendar order.
    std::vector<std::wstring> Marked() const {
        std::vector<std::wstring> days;
        for (int m = 0; m < 12; ++m) {
            for (int d = 0; d < 31; ++d) {
                if (marks[m][d] == 1) {
                    days.push_back(std::to_wstring(m + 1) + L"-" + std::to_wstring(d + 1));
                } else {
                    EXPECT_EQ(marks[m][d], 0);
                }
            }
        }
        return days;
    }

    HolidayMarks marks;
};

TEST_F(EvaluateHolidays, EmptyTableLeavesNoMarks) {
    EXPECT_EQ(Evaluate(2024), 0);
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(g_ruleYear, 0);
}

TEST_F(EvaluateHolidays, FixedRulesMarkTheirDaysOfTheYear) {
    AddHoliday(L"*-12-25", L"Christmas");
    AddHoliday(L"(1848?2)*-11-05", L"Even years");
    AddHoliday(L"(1900-1950)(1960)*-01-01", L"Never");
    AddHoliday(L"(1971-19)*-01-01", L"Malformed");
    AddHoliday(L"*-02-29", L"Leap day");
    AddHoliday(L"12-24", L"Year from the rule year");
    EXPECT_EQ(Evaluate(2024), 0);
    EXPECT_EQ(Marked(), (std::vector<std::wstring>{L"2-29", L"11-5", L"12-24", L"12-25"}));
    const int expected[] = {DateToDayNumber(2024, 12, 25), DateToDayNumber(2024, 11, 5), 0, 0,
                            DateToDayNumber(2024, 2, 29),  DateToDayNumber(2024, 12, 24)};
    int i = 0;
    for (const HolidayEntry* e = g_holidayHead; e != nullptr; e = e->next, ++i) {
        EXPECT_EQ(e->date, expected[i]) << e->rule;
        EXPECT_EQ(e->matched, expected[i] != 0 ? 1 : 0) << e->rule;
    }
    EXPECT_EQ(g_expansions, 0); // no '%', no expansion
    EXPECT_EQ(g_ruleYear, 0);

    Evaluate(2023);
    EXPECT_EQ(Marked(), (std::vector<std::wstring>{L"12-24", L"12-25"}));
}

TEST_F(EvaluateHolidays, ExpandsRulesWithPercentAfterTheRange) {
    AddHoliday(L"(1986)%@holiday[3,1,1]~*", L"MLK");
    g_expansion = L"1986-01-20";
    Evaluate(1985);
    EXPECT_EQ(g_expansions, 0);
    EXPECT_TRUE(Marked().empty());
    Evaluate(1986);
    EXPECT_EQ(g_expanded, L"%@holiday[3,1,1]~1986");
    EXPECT_EQ(g_yearDuringExpansion, 1986);
    EXPECT_EQ(g_ruleYear, 0);
    EXPECT_EQ(Marked(), (std::vector<std::wstring>{L"1-20"}));
    EXPECT_EQ(g_holidayHead->date, DateToDayNumber(1986, 1, 20));
}

TEST_F(EvaluateHolidays, ResultsOutsideTheYearOrNotDatesMarkNothing) {
    AddHoliday(L"%@inlieu[*-01-01,,,1]", L"Observed");
    for (const wchar_t* expansion :
         {L"2022-12-31", L"2024-01-01", L"", L"(1971)2023-01-01", L"not a date", L"2023-02-29"}) {
        g_expansion = expansion;
        Evaluate(2023);
        EXPECT_TRUE(Marked().empty()) << expansion;
        EXPECT_EQ(g_holidayHead->date, 0) << expansion;
        EXPECT_EQ(g_holidayHead->matched, 0) << expansion;
    }
}

TEST_F(EvaluateHolidays, DatesDescribeTheLastYearAndMatchedStays) {
    AddHoliday(L"(-2024)*-12-25", L"Until 2024");
    AddHoliday(L"*-01-01", L"Every year");
    Evaluate(2024);
    Evaluate(2025);
    const HolidayEntry* until = g_holidayHead;
    const HolidayEntry* every = until->next;
    EXPECT_EQ(until->date, 0);
    EXPECT_EQ(until->matched, 1);
    EXPECT_EQ(until->priorDate, DateToDayNumber(2024, 12, 25));
    EXPECT_EQ(every->date, DateToDayNumber(2025, 1, 1));
    EXPECT_EQ(every->priorDate, DateToDayNumber(2024, 1, 1));
}

TEST_F(EvaluateHolidays, SubstitutionStopsAtTheWorkingRoom) {
    wchar_t out[MAX_ARG_LEN + 1];
    const struct {
        std::wstring rule;
        bool fits;
    } cases[] = {
        {std::wstring(MAX_ARG_LEN - 1, L'x'), true},
        {std::wstring(MAX_ARG_LEN, L'x'), false},
        {std::wstring((MAX_ARG_LEN - 4) / 4, L'*'), true},            // 8,188 characters
        {std::wstring((MAX_ARG_LEN - 4) / 4, L'*') + L"xxx", true},   // 8,191
        {std::wstring((MAX_ARG_LEN - 4) / 4, L'*') + L"xxxx", false}, // 8,192
        {std::wstring(MAX_ARG_LEN / 4, L'*'), false},                 // 8,192
    };
    for (const auto& c : cases) {
        out[MAX_ARG_LEN] = L'#';
        EXPECT_EQ(SubstituteYear(c.rule.c_str(), L"2024", out, MAX_ARG_LEN), c.fits)
            << c.rule.size();
        EXPECT_EQ(out[MAX_ARG_LEN], L'#');
        if (c.fits) {
            EXPECT_EQ(wcslen(out),
                      c.rule.size() + 3 * std::count(c.rule.begin(), c.rule.end(), L'*'));
        } else {
            EXPECT_EQ(out[0], L'\0');
        }
    }
    EXPECT_TRUE(SubstituteYear(L"(*)*-*", L"2024", out, 16));
    EXPECT_EQ(std::wstring(out), L"(2024)2024-2024");
    EXPECT_FALSE(SubstituteYear(L"(*)*-*", L"2024", out, 15));
}

TEST_F(EvaluateHolidays, OverlongRuleIsSkippedWithoutOverrun) {
    // Fits before substitution, not after: the rule marks nothing.
    const std::wstring tooLong = L"%" + std::wstring(MAX_ARG_LEN / 4, L'*');
    const std::wstring fitting = L"%" + std::wstring((MAX_ARG_LEN - 2) / 4, L'*');
    AddHoliday(tooLong.c_str(), L"Too long");
    AddHoliday(fitting.c_str(), L"Fits");
    g_expansion = L"2024-07-04";
    Evaluate(2024);
    EXPECT_EQ(g_expansions, 1);
    EXPECT_EQ(g_expanded.size(), 1 + 4 * ((MAX_ARG_LEN - 2) / 4));
    EXPECT_EQ(g_holidayHead->date, 0);
    EXPECT_EQ(g_holidayHead->next->date, DateToDayNumber(2024, 7, 4));
}

} // namespace
