#include "date/state.h"

void RefreshToday() {
    GetLocalTime(&g_today);
}
