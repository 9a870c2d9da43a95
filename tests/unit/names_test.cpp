/*
 * Tests weekday and month name handling: the writable global name tables, parsers that turn one
 * name or number into an index or -1, a reader for one weekday list item and its length, a list
 * parser that returns a set of weekdays as a bit mask, and an in-place whitespace trimmer. The
 * LocalizedNames fixture writes French abbreviations into the global tables and restores the saved
 * bytes after each test, so later tests still see the English defaults. The last tests cover
 * platform whitespace, very long and unusual input, and the length at which list items stop being
 * read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "date/names.h"

namespace {

// Expected is the parsed index, or -1 when the text is rejected.
struct TextCase {
    const wchar_t* text;
    int expected;
};

TEST(Names, EnglishDefaults) {
    // Weekday tables start at Sunday as 0. Month tables start at 1, with an empty entry at index
    // 0.
    EXPECT_STREQ(g_weekdayAbbrev[0], L"Sun");
    EXPECT_STREQ(g_weekdayAbbrev[6], L"Sat");
    EXPECT_STREQ(g_monthAbbrev[0], L"");
    EXPECT_STREQ(g_monthAbbrev[9], L"Sep");
    EXPECT_STREQ(g_monthName[12], L"December");
    EXPECT_STREQ(kEnglishMonthName[2], L"February");
    EXPECT_STREQ(kEnglishWeekdayPrefix[4], L"Thu");
}

TEST(Names, ParseWeekday) {
    // Digits 0 to 7 are accepted, with 7 also meaning Sunday, and leading zeros are allowed.
    // English names are matched by their first two letters, case-insensitively, whatever follows:
    // "sAtUrN" is Saturday. One letter, such as "T" or "S", is too short. Signs, spaces and
    // numbers that overflow are rejected.
    const TextCase cases[] = {{L"0", 0},      {L"7", 0},
                              {L"1", 1},      {L"6", 6},
                              {L"8", -1},     {L"1x", -1},
                              {L"Sun", 0},    {L"SAT", 6},
                              {L"sunday", 0}, {L"Th", 4},
                              {L"Tu", 2},     {L"T", -1},
                              {L"X", -1},     {L"", -1},
                              {L"07", 0},     {L"-1", -1},
                              {L"+1", -1},    {L" 1", -1},
                              {L"1 ", -1},    {L"thurs", 4},
                              {L"sAtUrN", 6}, {L"Fr", 5},
                              {L"Mo", 1},     {L"We", 3},
                              {L"S", -1},     {L"99999999999999999999", -1}};
    for (const auto& c : cases) EXPECT_EQ(ParseWeekday(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseWeekday(nullptr), -1);
}

TEST(Names, ParseMonth) {
    // Months 1 to 12 as digits, or the first three English letters in any case, whatever follows:
    // "Janx" and "Sept" match, "Ma" does not. 4294967297 must fail rather than wrap to 1 in 32
    // bits.
    const TextCase cases[] = {{L"1", 1},          {L"12", 12},   {L"0", -1},   {L"13", -1},
                              {L"Mar", 3},        {L"march", 3}, {L"MAY", 5},  {L"Dec", 12},
                              {L"Ma", -1},        {L"Foo", -1},  {L"Jan", 1},  {L"january", 1},
                              {L"JANUARY", 1},    {L"Janx", 1},  {L"Ja", -1},  {L"", -1},
                              {L"012", 12},       {L"1.", -1},   {L"Sept", 9}, {L"-1", -1},
                              {L"4294967297", -1}};
    for (const auto& c : cases) EXPECT_EQ(ParseMonth(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseMonth(nullptr), -1);
}

TEST(Names, ReadWeekdayToken) {
    // The item ends at a comma, semicolon, dash, dot or whitespace, but not at '/', so "Mon/Tue"
    // has length 7. "weekday(s)" returns the mask 62 and "weekend(s)" returns 65. "weekdayz" is no
    // such word, so it is read as "we", Wednesday 3. An unknown name still writes its length.
    const struct {
        const wchar_t* text;
        int expected, length;
    } cases[] = {{L"Mon-Fri", 1, 3},   {L"WeekDays", 62, 8},  {L"weekday", 62, 7},
                 {L"WEEKENDS", 65, 8}, {L"weekend,x", 65, 7}, {L"Sat sun", 6, 3},
                 {L"5;", 5, 1},        {L"Mon/Tue", 1, 7},    {L"weekdayz", 3, 8},
                 {L"Fun.day", -1, 3},  {L"Tue\tWed", 2, 3}};
    for (const auto& c : cases) {
        int length = -7;
        EXPECT_EQ(ReadWeekdayToken(c.text, &length), c.expected) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
    // An empty item leaves the length alone.
    for (const wchar_t* text : {L",Mon", L"", L"-Mon", L".", L";", L" Mon"}) {
        int length = -7;
        EXPECT_EQ(ReadWeekdayToken(text, &length), -1) << text;
        EXPECT_EQ(length, -7) << text;
    }
    int length = -7;
    EXPECT_EQ(ReadWeekdayToken(nullptr, &length), -1);
    EXPECT_EQ(length, -7);
}

TEST(Names, ParseWeekdayList) {
    // Bit n stands for weekday n: "Mon,Wed;Fri" is 2+8+32=42. Ranges wrap past Saturday: Fri-Mon
    // is 32+64+1+2=99. "0-7" is Sunday alone, 1. A leading '!' or '^' inverts the union of all
    // items within 127. "^weekdays,Sat" is 127 minus (62|64), which leaves 1, and "!" alone
    // inverts the empty set to 127.
    const TextCase cases[] = {{L"Mon", 2},
                              {L"Mon,Wed;Fri", 42},
                              {L"Mon Wed", 10},
                              {L"Mon-Fri", 62},
                              {L"1-5", 62},
                              {L"Mon..Fri", 62},
                              {L"Fri-Mon", 99},
                              {L"Sat-Sun", 65},
                              {L"weekdays", 62},
                              {L"weekend", 65},
                              {L"weekend,Wed", 73},
                              {L"!weekend", 62},
                              {L"^Sun", 126},
                              {L"!Sun-Sat", 0},
                              {L"", 0},
                              {L"!", 127},
                              {L"Wed-Wed", 8},
                              {L"Mon/Tue", 2},
                              {L"0-7", 1},
                              {L"7", 1},
                              {L"Mon, Tue ;Wed\t", 14},
                              {L"Sun-Sat", 127},
                              {L"Sat-Fri", 127},
                              {L"Mon,,Mon", 2},
                              {L"Mon-Fri weekend", 127},
                              {L"^weekdays,Sat", 1}};
    for (const auto& c : cases) EXPECT_EQ(ParseWeekdayList(c.text), c.expected) << c.text;
}

TEST(Names, ParseWeekdayListFailures) {
    // Rejected: a dash at an end or with spaces around it, one or three dots, chained ranges,
    // group words inside ranges, leading separators or spaces, unknown names, double negation, and
    // weekday numbers above 7.
    for (const wchar_t* text :
         {L"Mon-", L"Mon - Fri", L"Mon.Fri", L"Mon--Fri", L"Mon...Fri", L"Mon-Fri-Sat",
          L"weekdays-Sat", L"Mon-weekend", L" Mon", L"Funday", L"Mon-Fri.", L"Mon,.Fri", L"!!Mon",
          L"Mon-8", L"8", L"Mon, -Fri", L"Mon..", L",Mon"}) {
        EXPECT_EQ(ParseWeekdayList(text), -1) << text;
    }
    EXPECT_EQ(ParseWeekdayList(nullptr), -1);
}

TEST(Names, TrimSpaces) {
    const struct {
        const wchar_t* text;
        const wchar_t* trimmed;
    } cases[] = {{L"  a b  ", L"a b"},       {L"   ", L""},    {L"abc", L"abc"}, {L"", L""},
                 {L"\t\r\nx y\r\n", L"x y"}, {L"\v\fz", L"z"}, {L"q ", L"q"},    {L" q", L"q"}};
    for (const auto& c : cases) {
        // 32 characters hold the longest case text with its terminator.
        wchar_t buffer[32];
        wcscpy(buffer, c.text);
        // TrimSpaces trims in place and returns 0, or -1 for null.
        EXPECT_EQ(TrimSpaces(buffer), 0);
        EXPECT_STREQ(buffer, c.trimmed);
    }
    EXPECT_EQ(TrimSpaces(nullptr), -1);
}

// White space is whatever the platform's iswspace says: on Windows that includes the
// no-break space, which glibc does not count.
TEST(Names, WhiteSpaceFollowsThePlatform) {
#ifdef _WIN32
    const bool noBreakIsSpace = true;
#else
    const bool noBreakIsSpace = false;
#endif
    // Where the no-break space is not whitespace, it stays inside the first item, which is still
    // read by its first two letters as Monday, 2. Where it is whitespace, it separates Mon and
    // Wed, 2+8=10.
    EXPECT_EQ(ParseWeekdayList(L"Mon\u00a0Wed"), noBreakIsSpace ? 10 : 2);
    wchar_t text[] = L"\u00a0x\u00a0";
    EXPECT_EQ(TrimSpaces(text), 0);
    EXPECT_STREQ(text, noBreakIsSpace ? L"x" : L"\u00a0x\u00a0");
}

// Name tables as a French locale fills them; the English forms must keep working.
class LocalizedNames : public testing::Test {
  protected:
    void SetUp() override {
        // The sizes come from the saved arrays, which are declared with the same shape as the
        // global tables, kNameRoom characters per entry.
        std::memcpy(savedWeekdays_, g_weekdayAbbrev, sizeof savedWeekdays_);
        std::memcpy(savedMonths_, g_monthAbbrev, sizeof savedMonths_);
        const wchar_t* weekdays[7] = {L"dim.", L"lun.", L"mar.", L"mer.",
                                      L"jeu.", L"ven.", L"sam."};
        const wchar_t* months[13] = {L"",     L"janv.", L"févr.", L"mars", L"avr.",
                                     L"mai",  L"juin",  L"juil.", L"août", L"sept.",
                                     L"oct.", L"nov.",  L"déc."};
        // Each French name, including "févr." and "août", must fit in kNameRoom with its
        // terminator.
        for (int i = 0; i < 7; ++i) wcscpy(g_weekdayAbbrev[i], weekdays[i]);
        for (int i = 0; i < 13; ++i) wcscpy(g_monthAbbrev[i], months[i]);
    }
    void TearDown() override {
        // This restores the tables even after a test blanks entries, so no localized or empty name
        // reaches later tests.
        std::memcpy(g_weekdayAbbrev, savedWeekdays_, sizeof savedWeekdays_);
        std::memcpy(g_monthAbbrev, savedMonths_, sizeof savedMonths_);
    }

  private:
    wchar_t savedWeekdays_[7][kNameRoom];
    wchar_t savedMonths_[13][kNameRoom];
};

TEST_F(LocalizedNames, WeekdaysMatchWholeWordsAndEnglishPrefixes) {
    // A localized name matches only whole, including its dot, in any case: "lun" and "lun.x" fail.
    // English two-letter prefixes still work. "ma" fails because it is neither a whole French name
    // nor an English prefix, while "mar." is Tuesday 2.
    const TextCase cases[] = {{L"lun.", 1}, {L"LUN.", 1},   {L"dim.", 0},   {L"sam.", 6},
                              {L"lun", -1}, {L"lun.x", -1}, {L"Monday", 1}, {L"Mon", 1},
                              {L"su", 0},   {L"Tu", 2},     {L"mar.", 2},   {L"ma", -1},
                              {L"3", 3},    {L"sa", 6},     {L"ve", -1}};
    for (const auto& c : cases) EXPECT_EQ(ParseWeekday(c.text), c.expected) << c.text;
}

TEST_F(LocalizedNames, MonthsMatchWholeWordsAndEnglishPrefixes) {
    // Case folding covers ASCII letters only: "FéVR." matches, but "fÉvr." does not. Forms without
    // the dot, such as "janv" and "dec", match through their first three English letters.
    const TextCase cases[] = {{L"janv.", 1},    {L"JANV.", 1}, {L"févr.", 2}, {L"FéVR.", 2},
                              {L"fÉvr.", -1},   {L"août", 8},  {L"AOûT", 8},  {L"mai", 5},
                              {L"Mars", 3},     {L"déc.", 12}, {L"janv", 1},  {L"Jan", 1},
                              {L"February", 2}, {L"juin", 6},  {L"juil.", 7}, {L"jui", -1},
                              {L"dec", 12},     {L"fev", -1},  {L"11", 11}};
    for (const auto& c : cases) EXPECT_EQ(ParseMonth(c.text), c.expected) << c.text;
}

// A localized abbreviation that ends in "." cannot stand in a list (the dot ends the item),
// but its letters and the English forms can.
TEST_F(LocalizedNames, WeekdayLists) {
    EXPECT_EQ(ParseWeekdayList(L"lun.,mar."), -1);
    EXPECT_EQ(ParseWeekdayList(L"Mon-Fri"), 62);
    EXPECT_EQ(ParseWeekdayList(L"weekend"), 65);
}

TEST_F(LocalizedNames, EmptyEntriesNeverMatch) {
    // Blanked entries must not match empty text, and the English forms of those days and months
    // still match.
    g_weekdayAbbrev[3][0] = L'\0';
    g_monthAbbrev[4][0] = L'\0';
    EXPECT_EQ(ParseWeekday(L""), -1);
    EXPECT_EQ(ParseMonth(L""), -1);
    EXPECT_EQ(ParseWeekday(L"We"), 3);
    EXPECT_EQ(ParseMonth(L"April"), 4);
}

// Texts far longer than any argument token, control characters and other scripts.
TEST(Names, HostileInput) {
    // 100000 copies of 'M' make no name.
    std::wstring huge(100000, L'M');
    EXPECT_EQ(ParseWeekday(huge.c_str()), -1);
    EXPECT_EQ(ParseMonth(huge.c_str()), -1);
    // The item length is not capped: "Mo" followed by 100000 letters is Monday with length 100002.
    huge = L"Mo" + std::wstring(100000, L'x');
    EXPECT_EQ(ParseWeekday(huge.c_str()), 1);
    int length = 0;
    EXPECT_EQ(ReadWeekdayToken(huge.c_str(), &length), 1);
    EXPECT_EQ(length, 100002);
    EXPECT_EQ(ParseWeekdayList(huge.c_str()), 2);
    // Any number of leading zeros is accepted.
    std::wstring zeros = std::wstring(20000, L'0') + L"5";
    EXPECT_EQ(ParseWeekday(zeros.c_str()), 5);
    EXPECT_EQ(ParseMonth(zeros.c_str()), 5);
    std::wstring many;
    // The list is 8000 characters, below the item limit tested further down, and its trailing
    // comma is accepted.
    for (int i = 0; i < 1000; ++i) many += L"Mon-Fri,";
    EXPECT_EQ(ParseWeekdayList(many.c_str()), 62);
    for (const wchar_t* text :
         {L"\x1b[31m", L"\u65e5\u66dc", L"Ŝun", L"\u00adMon", L"\U0001F600"}) {
        EXPECT_EQ(ParseMonth(text), -1) << static_cast<unsigned>(text[0]);
        EXPECT_EQ(ParseWeekdayList(text), -1) << static_cast<unsigned>(text[0]);
    }
    // Anything after a two-letter English prefix belongs to the item.
    for (const wchar_t* text : {L"Mon\x01", L"Mo\x7f", L"Mon\u2013Fri"}) {
        EXPECT_EQ(ParseWeekdayList(text), 2) << text;
    }
    EXPECT_EQ(ParseWeekday(L"Mo\x01"), 1); // two-letter prefix, whatever follows
    // 9000 spaces on each side of a single letter.
    std::wstring spaces(9000, L' ');
    std::wstring padded = spaces + L"x" + spaces;
    EXPECT_EQ(TrimSpaces(padded.data()), 0);
    EXPECT_STREQ(padded.c_str(), L"x");
}

// Ranges are recognised while the dash stands at position 8,188 or before, as far as the
// item buffer of 8,192 characters reached; a list that long is longer than any argument.
TEST(Names, RangeNearTheEndOfAMaximalToken) {
    // Returns a list whose dash stands at zero-based index dash: "Mon," is repeated, then commas
    // pad the list to dash-1 characters, and "1-2" is appended. For dash=8188 the list is
    // 8187+3=8190 characters, and "1-2" gives Monday and Tuesday, 2+4=6.
    const auto listWithDashAt = [](size_t dash) {
        std::wstring list;
        while (list.size() + 4 < dash) list += L"Mon,";
        list.resize(dash - 1, L',');
        return list + L"1-2";
    };
    EXPECT_EQ(ParseWeekdayList(listWithDashAt(8188).c_str()), 6);
    const std::wstring maximal = listWithDashAt(8189);
    EXPECT_EQ(maximal.size(), 8191u);
    // With the dash at index 8189 the whole list, 8191 characters, is rejected.
    EXPECT_EQ(ParseWeekdayList(maximal.c_str()), -1);
    std::wstring longer;
    // Every item is valid, but the 40000-character list is rejected as a whole.
    for (int i = 0; i < 5000; ++i) longer += L"Mon-Fri,";
    EXPECT_EQ(ParseWeekdayList(longer.c_str()), -1);
}

} // namespace
