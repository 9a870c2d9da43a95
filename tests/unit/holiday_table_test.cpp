#include <chrono>
#include <cwchar>
#include <string>

#include "tests/unit/holiday_fixture.h"

namespace {

using HolidayTable = HolidayTest;

TEST_F(HolidayTable, AppendsInOrderWithCopiesOfBothTexts) {
    std::wstring rule = L"*-12-25";
    std::wstring name = L"Christmas";
    EXPECT_EQ(AddHoliday(rule.c_str(), name.c_str()), 0);
    rule.assign(L"*-01-01");
    name.assign(L"New Year");
    EXPECT_EQ(AddHoliday(rule.c_str(), name.c_str()), 0);
    EXPECT_EQ(AddHoliday(L"*-12-25", L"Christmas"), 0); // duplicates are independent entries
    rule.assign(L"changed");
    EXPECT_EQ(HolidayRows(), (std::vector<HolidayRow>{{L"*-12-25", L"Christmas"},
                                                      {L"*-01-01", L"New Year"},
                                                      {L"*-12-25", L"Christmas"}}));
    for (const HolidayEntry* e = g_holidayHead; e != nullptr; e = e->next) {
        EXPECT_EQ(e->date, 0);
        EXPECT_EQ(e->matched, 0);
        EXPECT_EQ(e->name, e->rule + wcslen(e->rule) + 1); // stored right after the rule
    }
}

TEST_F(HolidayTable, MissingNamePointsAtTheRulesTerminator) {
    EXPECT_EQ(AddHoliday(L"*-05-05", nullptr), 0);
    EXPECT_EQ(AddHoliday(L"*-05-06", L""), 0);
    for (const HolidayEntry* e = g_holidayHead; e != nullptr; e = e->next) {
        EXPECT_EQ(e->name, e->rule + 7);
        EXPECT_EQ(*e->name, L'\0');
    }
    EXPECT_EQ(HolidayRows().size(), 2u);
}

TEST_F(HolidayTable, RejectsMissingOrEmptyRules) {
    EXPECT_EQ(AddHoliday(nullptr, L"Name"), -1);
    EXPECT_EQ(AddHoliday(L"", L"Name"), -1);
    EXPECT_EQ(g_holidayHead, nullptr);
}

TEST_F(HolidayTable, ClearEmptiesAndAppendingStartsAfresh) {
    AddHoliday(L"a", L"1");
    AddHoliday(L"b", L"2");
    ClearHolidays();
    EXPECT_EQ(g_holidayHead, nullptr);
    ClearHolidays(); // clearing an empty table is harmless
    AddHoliday(L"c", L"3");
    EXPECT_EQ(HolidayRows(), (std::vector<HolidayRow>{{L"c", L"3"}}));
}

TEST_F(HolidayTable, HundredThousandEntriesAppendInLinearTime) {
    constexpr int kCount = 100000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i) {
        const std::wstring rule = L"*-01-" + std::to_wstring(i);
        ASSERT_EQ(AddHoliday(rule.c_str(), L"Day"), 0);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Walking the list for every append would take billions of steps here.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
    int index = 0;
    for (const HolidayEntry* e = g_holidayHead; e != nullptr; e = e->next, ++index) {
        if (index % 9973 == 0) {
            EXPECT_EQ(e->rule, L"*-01-" + std::to_wstring(index));
        }
    }
    EXPECT_EQ(index, kCount);
}

TEST_F(HolidayTable, BuiltinTableHasItsTwentySixRowsInOrder) {
    LoadBuiltinHolidays();
    const std::vector<HolidayRow> rows = HolidayRows();
    ASSERT_EQ(rows.size(), 26u);
    const struct {
        int row;
        HolidayRow holiday;
    } samples[] = {
        {1, {L"*-01-01", L"New Year\u2019s Day"}},
        {2, {L"(1986)%@holiday[3,1,1]", L"Martin Luther King Jr. Day"}},
        {5, {L"%@easter[]", L"Easter"}},
        {11, {L"(2021)%@inlieu[*-06-19,,,1]", L"Juneteenth (observed)"}},
        {18, {L"(1848?2)%@holiday[1,1,11,,,1]", L"Election Day"}},
        {23, {L"(1939-1941)%@holiday[5,4,11,,,-7]", L"Thanksgiving Day"}},
        {26, {L"*-12-31", L"New Year\u2019s Eve"}},
    };
    for (const auto& s : samples) EXPECT_EQ(rows[s.row - 1], s.holiday) << "row " << s.row;
    int apostrophes = 0;
    for (const HolidayRow& row : rows) {
        EXPECT_EQ(row.second.find(L'\''), std::wstring::npos);
        if (row.second.find(L'\u2019') != std::wstring::npos) ++apostrophes;
    }
    EXPECT_EQ(apostrophes, 6);
}

} // namespace
