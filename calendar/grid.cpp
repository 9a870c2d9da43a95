// Cells, titles and week rows of the month grid.
#include "calendar/grid.h"

#include <cwchar>

#include "base/host_api.h"
#include "calendar/colours.h"
#include "calendar/console.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/names.h"

namespace {

constexpr int kCellWidth = 3;
constexpr int kSunday = 0;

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
        wchar_t yearText[8];
        _snwprintf(yearText, 8, L" %u", static_cast<unsigned>(year));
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

void WriteDayCell(int day, bool highlighted, bool holiday, int weekday, bool colour) {
    if (colour && (highlighted || holiday || weekday == kSunday)) {
        int role = kRoleSunday;
        if (highlighted)
            role = weekday == kSunday ? kRoleHighlightSunday : kRoleHighlight;
        else if (holiday)
            role = kRoleHoliday;
        FlushText();
        ColorPrintf(g_colourRoles[role], L"%2u", static_cast<unsigned>(day));
        PutText(L" ", 1);
    } else if (!colour && (highlighted || holiday)) {
        // Without colour, markers stand in place of the number.
        PutText(highlighted ? L" * " : L" + ", kCellWidth);
    } else {
        PutDayNumber(day);
        PutText(L" ", 1);
    }
}

void WriteWeekNumberCell(int year, int month, int day, bool colour) {
    if (day < 1) day = 1;
    const int ordinal = kDaysBeforeMonth[month][IsLeapYear(year)] + day - 1;
    const int weekOneOffset = IsoWeekOneOffset(year);
    int week = (ordinal - weekOneOffset) / 7 + 1;
    if (week > IsoWeeksInYear(year))
        week = 1;
    else if (ordinal < weekOneOffset)
        week = IsoWeeksInYear(year - 1);
    if (colour) {
        FlushText();
        ColorPrintf(g_colourRoles[kRoleWeekNumber], L"%02u ", static_cast<unsigned>(week));
    } else {
        const wchar_t cell[kCellWidth] = {static_cast<wchar_t>(L'0' + week / 10),
                                          static_cast<wchar_t>(L'0' + week % 10), L' '};
        PutText(cell, kCellWidth);
    }
}

MonthBlock DescribeMonth(int year, int month, int highlightDay, const HolidayMarks* marks,
                         const CalendarRequest& request) {
    const int first = DateToDayNumber(year, month, 1);
    return MonthBlock{year,
                      month,
                      kMonthLength[month][IsLeapYear(year)],
                      (first - request.firstDayOfWeek + 7) % 7,
                      highlightDay,
                      marks,
                      request.firstDayOfWeek,
                      request.colour};
}

void WriteWeekRow(const MonthBlock& block, int row, bool weekNumbers, int trailingSpaces) {
    const int leftmost = 1 - block.offset + 7 * row;
    // Blank cells are gathered and written in one piece before the next visible cell.
    int blanks = 0;
    if (weekNumbers) {
        if (leftmost > block.length)
            blanks += kCellWidth;
        else
            WriteWeekNumberCell(block.year, block.month, leftmost, block.colour);
    }
    for (int column = 0; column < 7; ++column) {
        const int day = leftmost + column;
        if (day < 1 || day > block.length) {
            blanks += kCellWidth;
            continue;
        }
        WriteSpaces(blanks);
        blanks = 0;
        const bool holiday = block.marks && (*block.marks)[block.month - 1][day - 1];
        WriteDayCell(day, day == block.highlightDay, holiday, (block.firstDayOfWeek + column) % 7,
                     block.colour);
    }
    WriteSpaces(blanks + trailingSpaces);
}
