// The month grid as a model, built by pure code: six week rows of seven cells from the first
// day of the week, each cell a day of the month (0: blank) with the colour role it shows in,
// and each row's ISO week number. The writer (grid.h) prints it.
#pragma once

#include "calendar/colours.h"
#include "holidays/table.h"

constexpr int kWeekRows = 6;
constexpr int kNoRole = -1; // a day shown plainly

struct GridCell {
    int day;  // 1..31, 0 for a blank cell
    int role; // kRoleHighlight, kRoleHighlightSunday, kRoleSunday, kRoleHoliday or kNoRole
};

struct MonthGrid {
    int year;
    int month;
    int length; // days in the month
    GridCell cells[kWeekRows][7];
    int weekNumber[kWeekRows]; // week of the row's leftmost day of the month; 0 for none
};

// Highlighting comes first, then a holiday, then Sunday; kNoRole for any other day.
int DayRole(bool highlighted, bool holiday, int weekday);
// ISO week number of the date's week; a day below 1 counts as the 1st.
int IsoWeekNumber(int year, int month, int day);
// The grid of the month with firstDayOfWeek (0 = Sunday) leftmost; highlightDay 0 for none,
// marks null when holidays are not marked.
void BuildMonthGrid(int year, int month, int highlightDay, const HolidayMarks* marks,
                    int firstDayOfWeek, MonthGrid* grid);
