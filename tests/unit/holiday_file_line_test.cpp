#include <string>

#include "holidays/file_line.h"
#include "tests/unit/holiday_fixture.h"

namespace {

using HolidaysFileLines = HolidayTest;

// Feeds the lines as the reader would and returns how many entries were counted.
int Feed(std::vector<std::wstring> lines, const wchar_t* country) {
    bool selected = false;
    int count = 0;
    for (std::wstring& line : lines) count += AddHolidaysFileLine(line.data(), country, &selected);
    return count;
}

TEST_F(HolidaysFileLines, TakesTheSelectedSectionsHolidays) {
    const int count = Feed(
        {L"; holidays of this household", L"*-02-02 ; before any header", L"[united STATES]",
         L"*-01-01 ; New Year's Day", L"  (1986)%@holiday[3,1,1] ; Martin Luther King Jr. Day  ",
         L"%@holiday[1,1,9,,,-3] ; Start of the long weekend", L"*-05-05", L"", L"   ", L"[Canada]",
         L"*-07-01 ; Canada Day", L"  [United States]\t", L"%@x[a;b] ; Brackets;keep", L"*-06-06;",
         L";*-07-07 ; commented out", L";", L"(1971-19)*-01-01 ; Never marks, still added"},
        L"United States");
    EXPECT_EQ(count, 7);
    EXPECT_EQ(HolidayRows(),
              (std::vector<HolidayRow>{{L"*-01-01", L"New Year's Day"},
                                       {L"(1986)%@holiday[3,1,1]", L"Martin Luther King Jr. Day"},
                                       {L"%@holiday[1,1,9,,,-3]", L"Start of the long weekend"},
                                       {L"*-05-05", L""},
                                       {L"%@x[a;b]", L"Brackets;keep"},
                                       {L"*-06-06", L""},
                                       {L"(1971-19)*-01-01", L"Never marks, still added"}}));
}

TEST_F(HolidaysFileLines, HeadersMatchOnlyTheWholeCountryName) {
    const struct {
        const wchar_t* header;
        const wchar_t* country;
        bool selects;
    } cases[] = {
        {L"[United States]", L"United States", true},
        {L"[UNITED states]", L"united STATES", true},
        {L"[ United States ]", L"United States", false},
        {L"[Canada] ; note", L"Canada", false},
        {L"[Canada", L"Canada", false},
        {L"[Canad]", L"Canada", false},
        {L"[Canadas]", L"Canada", false},
        {L"[]", L"", true},
        {L"[ ]", L"", false},
        {L"[Canada]", L"", false},
        {L"[]", L"Canada", false},
    };
    for (const auto& c : cases) {
        ClearHolidays();
        EXPECT_EQ(Feed({c.header, L"*-01-01"}, c.country), c.selects ? 1 : 0)
            << c.header << " for " << c.country;
    }
}

TEST_F(HolidaysFileLines, LongestCountryNameMatchesItsHeader) {
    const std::wstring country(127, L'n');
    EXPECT_EQ(Feed({L"[" + country + L"]", L"*-01-01"}, country.c_str()), 1);
    EXPECT_EQ(Feed({L"[" + country + L"n]", L"*-01-01"}, country.c_str()), 0);
}

TEST_F(HolidaysFileLines, SectionOfOnlyCommentsAddsNothing) {
    EXPECT_EQ(Feed({L"[Canada]", L"; a", L";b ; c", L"  ;  "}, L"Canada"), 0);
    EXPECT_EQ(g_holidayHead, nullptr);
}

} // namespace
