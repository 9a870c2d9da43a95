// Argument readers shared by the date functions. Each reads one token of ArgTokens; the
// readers named Read...Argument also write the error message when the token is bad.
#pragma once

#include "base/systime.h"

// Writes the message (with token k where it holds %s) and gives the failure status.
int FailWithToken(const wchar_t* format, int k);
int FailWithMessage(const wchar_t* message);
int FailOutOfRange();

// Reads a signed decimal number of magnitude at most limit from token k, which must start
// with a digit or a sign and a digit. With wholeToken nothing may follow the number;
// otherwise whatever follows it is ignored. Returns false (no message) when unreadable.
bool ReadBoundedNumber(int k, int limit, bool wholeToken, int* value);

// Year token k: absent gives the rule year while rules are evaluated, else today's year;
// "*" gives the same and sets *wildcard; anything else is read by ParseYear (-1 when bad).
int ReadYearToken(int k, bool* wildcard);

// True when token k is absent or an unsigned number (the unused fmt argument).
bool FormatTokenValid(int k);

// Date order code from token k (256 when absent); reports a bad one.
bool ReadDateOrderArgument(int k, unsigned* order);

// Date from token k in the given order, today when absent; reports a bad one. *dayNumber
// receives its serial day number (-1 only for a clock outside the calendar range).
bool ReadDateArgument(int k, unsigned order, int* dayNumber);

// Writes day number n as the result, or reports it out of the calendar range.
int WriteDayNumberResult(wchar_t* buffer, long long n);
