#pragma once

enum HolidaySortOrder { kSortTable = 0, kSortByName = 1, kSortByDate = 2 };

// Prints the holidays that matched within first..last (DayNumbers) after the calendar.
int ListHolidays(int first, int last, int order);
