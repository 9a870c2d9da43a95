// A clock the unit tests control: RefreshToday() copies the time set here.
#pragma once

void SetTestClock(int year, int month, int day, int hour = 12, int minute = 0);
