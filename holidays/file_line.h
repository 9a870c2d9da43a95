// One line of holidays.ini: section headers select a country, other lines are holidays.
#pragma once

// Reads one line as the text source delivered it (changed in place). A line starting with
// '[' after trimming sets *selected to whether it equals "[" + country + "]" (ASCII case
// folded); any other non-empty line in a selected section is added as "rule ; name".
// 1 when an entry was added, else 0.
int AddHolidaysFileLine(wchar_t* line, const wchar_t* country, bool* selected);
