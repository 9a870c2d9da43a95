// The pieces every calendar layout is built from: titles, weekday header, day and week-number
// cells and the week row. A day cell is 3 characters; a week row 21, or 24 with week numbers.
#pragma once

#include "calendar/layouts.h"
#include "calendar/line_text.h"
#include "holidays/table.h"

// One month as a layout shows it.
struct MonthBlock {
    int year;
    int month;
    int length;                // days in the month
    int offset;                // column of the 1st, counted from the first day of the week
    int highlightDay;          // 0 when no day of this month is highlighted
    const HolidayMarks* marks; // the year's holiday marks; null when holidays are not marked
    int firstDayOfWeek;        // weekday of the leftmost column, 0 = Sunday
    bool colour;               // colour roles, else text markers
};

// Month name (cut to fit) centred over the block, with or without the year; W + 3 characters
// in all, W being 20, or 23 with week numbers.
void WriteMonthTitle(int year, int month, bool withYear, bool weekNumbers, bool localeNames);
void WriteWeekdayHeader(bool weekNumbers, bool localeNames, int firstDayOfWeek);
void WriteDayCell(int day, bool highlighted, bool holiday, int weekday, bool colour);
void WriteWeekNumberCell(int year, int month, int day, bool colour);

MonthBlock DescribeMonth(int year, int month, int highlightDay, const HolidayMarks* marks,
                         const CalendarRequest& request);
// Week row 0..5 of the month, followed by trailingSpaces spaces; no line end.
void WriteWeekRow(const MonthBlock& block, int row, bool weekNumbers, int trailingSpaces);
