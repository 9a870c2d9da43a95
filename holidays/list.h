#pragma once

enum HolidaySortOrder { kSortTable = 0, kSortByName = 1, kSortByDate = 2 };

// Prints the holidays that matched within first..last (DayNumbers) after the calendar. Call it
// once, after the renderer has evaluated every year shown: a view across a year end lists
// the matches of both years, as each entry keeps its dates of the last two evaluations.
int ListHolidays(int first, int last, int order);
