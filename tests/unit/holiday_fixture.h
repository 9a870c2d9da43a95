// Shared by the holiday tests: an empty table around each test and a readable table dump.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "holidays/table.h"

using HolidayRow = std::pair<std::wstring, std::wstring>; // rule, name

inline std::vector<HolidayRow> HolidayRows() {
    std::vector<HolidayRow> rows;
    for (const HolidayEntry* e = g_holidayHead; e != nullptr; e = e->next) {
        rows.emplace_back(e->rule, e->name);
    }
    return rows;
}

class HolidayTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearHolidays(); }
    void TearDown() override { ClearHolidays(); }
};
