// The "*" year of @EASTER and @HOLIDAY: the earliest result of a yearly rule after today.
#pragma once

#include "base/systime.h"
#include "date/calendar_math.h"

// rule(year, &date) computes the rule's date for a year and returns 0, or -1 outside the
// calendar. *result holds the rule's date for year on entry and the answer on return.
// Years go forward until the result lies after today, then back while the year before still
// gives a date after today: an offset may carry an earlier year's date past today.
// Returns 0, or -1 when a year on the way forward has no date.
template <typename Rule> int FindEarliestAfterToday(int year, Rule rule, SYSTEMTIME* result) {
    while (!IsAfterToday(result)) {
        if (rule(++year, result) < 0) return -1;
    }
    SYSTEMTIME earlier = {};
    for (int y = year - 1; rule(y, &earlier) == 0 && IsAfterToday(&earlier); --y) *result = earlier;
    return 0;
}

// The rule's date for year, or with wildcard the earliest after today from there on.
// Returns 0, or -1 when there is no such date in the calendar.
template <typename Rule> int RuleDate(int year, bool wildcard, Rule rule, SYSTEMTIME* result) {
    if (rule(year, result) < 0) return -1;
    return wildcard ? FindEarliestAfterToday(year, rule, result) : 0;
}
