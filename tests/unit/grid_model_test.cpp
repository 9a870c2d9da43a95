// The month grid model: where the 1st falls for each first weekday, the role of each kind of
// day, and the week number of every row.
#include "calendar/grid_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A row as text: each cell its day (".." when blank) and a letter for its role.
std::string Row(const MonthGrid& grid, int row) {
    std::string text = std::to_string(grid.weekNumber[row]) + ":";
    for (const GridCell& cell : grid.cells[row]) {
        static const char kRoles[] = "hHsd"; // highlight, on a Sunday, Sunday, holiday
        text += cell.day == 0 ? std::string(" ..") : " " + std::to_string(cell.day);
        if (cell.role != kNoRole) text += kRoles[cell.role];
    }
    return text;
}

struct GridCase {
    int year, month, highlightDay, firstDay, row;
    const char* text;
};

TEST(GridModel, RowsCellsRolesAndWeeks) {
    HolidayMarks marks;
    std::memset(marks, 0, sizeof marks);
    marks[6][3] = 1;  // 4 July
    marks[6][6] = 1;  // 7 July, a Sunday
    marks[6][14] = 1; // 15 July, highlighted too
    const GridCase cases[] = {
        // July 2024 starts on a Monday.
        {2024, 7, 15, 0, 0, "27: .. 1 2 3 4d 5 6"},
        {2024, 7, 15, 0, 1, "27: 7d 8 9 10 11 12 13"},
        {2024, 7, 15, 1, 1, "28: 8 9 10 11 12 13 14s"},
        {2024, 7, 15, 1, 2, "29: 15h 16 17 18 19 20 21s"},
        {2024, 7, 14, 1, 1, "28: 8 9 10 11 12 13 14H"},
        {2024, 7, 0, 3, 0, "27: .. .. .. .. .. 1 2"},
        {2024, 7, 0, 1, 5, "0: .. .. .. .. .. .. .."},
        // December 2024 ends in ISO week 1 of 2025; January 2027 starts in week 53 of 2026.
        {2024, 12, 0, 1, 5, "1: 30 31 .. .. .. .. .."},
        {2027, 1, 0, 1, 0, "53: .. .. .. .. 1 2 3s"},
        // February 2026 fills four rows exactly from a Sunday.
        {2026, 2, 0, 0, 3, "8: 22s 23 24 25 26 27 28"},
        {2026, 2, 0, 0, 4, "0: .. .. .. .. .. .. .."},
    };
    for (const GridCase& c : cases) {
        MonthGrid grid;
        BuildMonthGrid(c.year, c.month, c.highlightDay, c.month == 7 ? &marks : nullptr, c.firstDay,
                       &grid);
        EXPECT_EQ(Row(grid, c.row), c.text)
            << c.year << '-' << c.month << " first " << c.firstDay << " row " << c.row;
        EXPECT_EQ(grid.length, c.month == 2 ? 28 : 31);
    }
}

} // namespace
