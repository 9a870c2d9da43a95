// Easter Sunday (Western or Eastern reckoning) and the n-th or last weekday of a month.
#pragma once

#include "base/systime.h"

int EasterDate(int year, int church, int offset, SYSTEMTIME* out);
int NthWeekdayOfMonth(int index, int weekday, int month, int year, int offset, SYSTEMTIME* out);
