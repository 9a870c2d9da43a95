// Process-wide date state shared by every feature call.
#pragma once

#include "base/systime.h"

// Local date and time, refreshed from the clock by each feature call before use.
extern SYSTEMTIME g_today;

// Non-zero only while holiday rules are evaluated for that year.
extern int g_ruleYear;

// Fills g_today from the local clock (the test build links a controllable clock instead).
void RefreshToday();
