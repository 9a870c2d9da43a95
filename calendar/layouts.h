// The four calendar layouts: one month, three months, six months and a year.
#pragma once

struct CalendarRequest {
    int year;         // 1601..9999
    int month;        // 1..12; 0 only for the year layout when no month is known
    int highlightDay; // day of that month to highlight, 0 for none
    bool weekNumbers; // ISO week number column
    bool localeNames; // the locale's month and weekday names, else English
    bool markHolidays;
    int firstDayOfWeek; // 0 = Sunday
    bool colour;        // colour roles, else text markers
};

// The first and last DayNumber a layout showed, for the holiday list.
struct ShownDays {
    int first;
    int last;
};

using RenderLayout = ShownDays (*)(const CalendarRequest& request);

ShownDays RenderOneMonth(const CalendarRequest& request);
ShownDays RenderThreeMonths(const CalendarRequest& request);
ShownDays RenderSixMonths(const CalendarRequest& request);
ShownDays RenderYear(const CalendarRequest& request);
