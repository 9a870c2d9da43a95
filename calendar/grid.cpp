// Cells, titles and week rows of the month grid.
#include "calendar/grid.h"

#include <cwchar>

#include "base/host_api.h"
#include "base/text_scan.h"
#include "calendar/colours.h"
#include "calendar/console.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/names.h"

namespace {

constexpr int kCellWidth = 3;

int TitleWidth(bool weekNumbers) {
    return weekNumbers ? 23 : 20;
}

} // namespace

void WriteMonthTitle(int year, int month, bool withYear, bool weekNumbers, bool localeNames) {
    const wchar_t* name = localeNames ? g_monthTitleName[month - 1] : kEnglishMonthName[month];
    const int width = TitleWidth(weekNumbers);
    const int room = withYear ? width - 5 : width;
    int length = static_cast<int>(wcslen(name));
    if (length > room) length = room;
    if (withYear) {
        const int lead = (width - length - 5) / 2;
        WriteSpaces(lead);
        PutText(name, length);
        wchar_t yearText[5] = {L' '};
        WriteDigits(yearText + 1, static_cast<unsigned>(year), 4);
        PutText(yearText, 5);
        WriteSpaces(width - lead - length - 2);
    } else {
        const int lead = (width - length) / 2;
        WriteSpaces(lead);
        PutText(name, length);
        WriteSpaces(width - lead - length + 3);
    }
}

void WriteWeekdayHeader(bool weekNumbers, bool localeNames, int firstDayOfWeek) {
    wchar_t header[kCellWidth * 8 + 2];
    wchar_t* out = header;
    if (weekNumbers) out = wmemset(out, L' ', kCellWidth) + kCellWidth;
    for (int column = 0; column < 7; ++column) {
        const int weekday = (firstDayOfWeek + column) % 7;
        const wchar_t* name =
            localeNames ? g_weekdayAbbrev[weekday] : kEnglishWeekdayPrefix[weekday];
        // A name shorter than two characters is padded, never read past its end.
        *out++ = name[0] ? name[0] : L' ';
        *out++ = name[0] && name[1] ? name[1] : L' ';
        *out++ = L' ';
    }
    *out++ = L' ';
    *out++ = L' ';
    PutText(header, static_cast<int>(out - header));
}

void WriteDayCell(const GridCell& cell, bool colour) {
    const unsigned day = static_cast<unsigned>(cell.day);
    if (colour && cell.role != kNoRole) {
        FlushText();
        ColorPrintf(g_colourRoles[cell.role], L"%2u", day);
        PutText(L" ", 1);
    } else if (!colour && cell.role != kNoRole && cell.role != kRoleSunday) {
        // Without colour, markers stand in place of the number.
        PutText(cell.role == kRoleHoliday ? L" + " : L" * ", kCellWidth);
    } else {
        PutDayNumber(cell.day);
        PutText(L" ", 1);
    }
}

void WriteWeekNumberCell(int week, bool colour) {
    if (colour) {
        FlushText();
        ColorPrintf(g_colourRoles[kRoleWeekNumber], L"%02u ", static_cast<unsigned>(week));
    } else {
        const wchar_t cell[kCellWidth] = {static_cast<wchar_t>(L'0' + week / 10),
                                          static_cast<wchar_t>(L'0' + week % 10), L' '};
        PutText(cell, kCellWidth);
    }
}

void WriteWeekRow(const MonthGrid& grid, int row, bool weekNumbers, bool colour,
                  int trailingSpaces) {
    // Blank cells are gathered and written in one piece before the next visible cell.
    int blanks = 0;
    if (weekNumbers) {
        if (grid.weekNumber[row] == 0)
            blanks += kCellWidth;
        else
            WriteWeekNumberCell(grid.weekNumber[row], colour);
    }
    for (const GridCell& cell : grid.cells[row]) {
        if (cell.day == 0) {
            blanks += kCellWidth;
            continue;
        }
        WriteSpaces(blanks);
        blanks = 0;
        WriteDayCell(cell, colour);
    }
    WriteSpaces(blanks + trailingSpaces);
}
