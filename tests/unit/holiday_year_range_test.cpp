/*
 * Tests MatchYearRange, which reads year groups in parentheses from the start of a writable wide
 * string, tests a year against them and removes the groups it consumed. Check copies each case
 * into a writable buffer, then compares the return value and the text left behind. The return
 * value is 0 when the year passes, 1 when a group rejects it and -1 when a group is malformed. A
 * single year is read as a lower bound: "(1971)" passes 9999. Accepted years lie from 1601 to
 * 9999.
 */
#include <gtest/gtest.h>

#include <string>

#include "holidays/table.h"

namespace {

struct RangeCase {
    const wchar_t* text;
    int year;
    int result;
    const wchar_t* rest; // the text afterwards
};

void Check(const RangeCase& c) {
    std::wstring text = c.text;
    // The function shortens the text inside the string's own buffer, so the string's size goes
    // stale and only the terminator marks the new end.
    text.reserve(text.size() + 1);
    EXPECT_EQ(MatchYearRange(text.data(), c.year), c.result) << c.text << " in " << c.year;
    // Read up to the first terminator rather than the stale size, so the comparison sees only what
    // the function left.
    EXPECT_EQ(std::wstring(text.c_str()), c.rest) << c.text << " in " << c.year;
}

TEST(MatchYearRange, GroupFormsTestTheYear) {
    // "?n" steps from the start year, and years before the start fail: (1848?2) passes 1848 and
    // 1850 but fails 1849 and 1846. Whitespace after the last group is consumed, but groups later
    // in the text are not. Empty text, or text that does not start with a group, returns 0
    // untouched.
    const RangeCase cases[] = {
        {L"(1971)*-01-01", 1971, 0, L"*-01-01"},
        {L"(1971)*-01-01", 1970, 1, L"*-01-01"},
        {L"(1971)*-01-01", 9999, 0, L"*-01-01"},
        {L"(1880-1970)x", 1880, 0, L"x"},
        {L"(1880-1970)x", 1970, 0, L"x"},
        {L"(1880-1970)x", 1879, 1, L"x"},
        {L"(1880-1970)x", 1971, 1, L"x"},
        {L"(-1900)x", 1601, 0, L"x"},
        {L"(-1900)x", 1900, 0, L"x"},
        {L"(-1900)x", 1901, 1, L"x"},
        {L"(1971-)x", 1971, 0, L"x"},
        {L"(1971-)x", 9999, 0, L"x"},
        {L"(1971-)x", 1970, 1, L"x"},
        {L"(1848?2)x", 1848, 0, L"x"},
        {L"(1848?2)x", 1849, 1, L"x"},
        {L"(1848?2)x", 1850, 0, L"x"},
        {L"(1848?2)x", 1846, 1, L"x"},
        {L"(2001?4=1)x", 2005, 0, L"x"},
        {L"(2001?4=1)x", 2004, 1, L"x"},
        {L"(2001?4=1)x", 1997, 1, L"x"},
        {L"(1601?100=1)x", 1701, 0, L"x"},
        {L"(1601?100=1)x", 1700, 1, L"x"},
        {L"(?1)x", 2023, 0, L"x"},
        {L"(-?2)x", 2024, 0, L"x"},
        {L"(-?2)x", 2023, 1, L"x"},
        {L"()x", 1601, 0, L"x"},
        {L"(01971)x", 1971, 0, L"x"},
        {L"(1971) \t x (2000)", 1971, 0, L"x (2000)"},
        {L"x(1971)", 1600, 0, L"x(1971)"},
        {L"", 2024, 0, L""},
        {L"(1971)", 2024, 0, L""},
    };
    for (const RangeCase& c : cases) Check(c);
}

TEST(MatchYearRange, LaterGroupsKeepEarlierValues) {
    // On a failing group the text is left just past that group, with later groups unread. For
    // (?4=1)(1990), 2000 fails the first group and leaves "(1990)x". 1989 passes the first group
    // but fails the second, which leaves "x".
    const RangeCase cases[] = {
        // The second group keeps to = 1950, so no year passes both.
        {L"(1900-1950)(1960)*-01-01", 1940, 1, L"*-01-01"},
        {L"(1900-1950)(1960)*-01-01", 1960, 1, L"(1960)*-01-01"},
        {L"(?4=1)(1990)x", 2001, 0, L"x"},
        {L"(?4=1)(1990)x", 2000, 1, L"(1990)x"},
        {L"(?4=1)(1990)x", 1989, 1, L"x"},
        {L"(1900) (-2000)x", 2000, 0, L"x"},
        {L"(1900) (-2000)x", 1899, 1, L"(-2000)x"},
    };
    for (const RangeCase& c : cases) Check(c);
}

TEST(MatchYearRange, MalformedGroupsStayInPlace) {
    // A malformed group returns -1 and stays in the text, but groups before it are still consumed:
    // "(1971)(abc)x" leaves "(abc)x". Huge numbers must be rejected, not wrapped.
    const RangeCase cases[] = {
        {L"(1971-19)*-01-01", 1971, -1, L"(1971-19)*-01-01"},
        {L"(1601?101)x", 1701, -1, L"(1601?101)x"},
        {L"(2000?4=4)x", 2000, -1, L"(2000?4=4)x"},
        {L"(1600)x", 2000, -1, L"(1600)x"},
        {L"(10000)x", 2000, -1, L"(10000)x"},
        {L"(99999999999999999999)x", 2000, -1, L"(99999999999999999999)x"},
        {L"(1971-99999999999999999999)x", 2000, -1, L"(1971-99999999999999999999)x"},
        {L"(1971", 2000, -1, L"(1971"},
        {L"(1971 )x", 2000, -1, L"(1971 )x"},
        {L"(+1971)x", 2000, -1, L"(+1971)x"},
        {L"(a)x", 2000, -1, L"(a)x"},
        {L"(1971-a)x", 2000, -1, L"(1971-a)x"},
        {L"(1971--)x", 2000, -1, L"(1971--)x"},
        {L"(?)x", 2000, -1, L"(?)x"},
        {L"(?0)x", 2000, -1, L"(?0)x"},
        {L"(?-2)x", 2000, -1, L"(?-2)x"},
        {L"(?2=)x", 2000, -1, L"(?2=)x"},
        {L"(=1)x", 2000, -1, L"(=1)x"},
        {L"(1971)(abc)x", 1971, -1, L"(abc)x"},
        {L"(1900-1950)(1960-19)x", 1940, -1, L"(1960-19)x"},
    };
    for (const RangeCase& c : cases) Check(c);
}

} // namespace
