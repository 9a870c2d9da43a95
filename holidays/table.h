// The holiday table: rules that yield at most one date a year, with display names.
#pragma once

struct HolidayEntry {
    HolidayEntry* next;
    int date;            // DayNumber of the match in the year evaluated last, 0 for none
    int matched;         // set once the rule has matched in any evaluation
    int priorDate;       // date before the last evaluation, so a view across a year end lists both
    const wchar_t* name; // never null: points at an empty string when no name was given
    wchar_t rule[1];     // rule text, then the name text, stored inline
};

// Day flags of one year, [month - 1][day - 1].
using HolidayMarks = unsigned short[12][31];

extern HolidayEntry* g_holidayHead;

int AddHoliday(const wchar_t* rule, const wchar_t* name);
void ClearHolidays();
void LoadBuiltinHolidays();
int AddOptionHolidays(const wchar_t* optionText);
int MatchYearRange(wchar_t* text, int year);
// Evaluates every rule for the year through the host; fills marks and each entry's date.
int EvaluateHolidays(int year, HolidayMarks marks);
