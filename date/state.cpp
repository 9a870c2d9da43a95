#include "date/state.h"

SYSTEMTIME g_today;
int g_ruleYear = 0;
