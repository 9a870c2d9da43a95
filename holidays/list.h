// The orders of the holiday list.
#pragma once

enum HolidaySortOrder { kSortTable = 0, kSortByName = 1, kSortByDate = 2 };
