// Console keyboard operations offered to plugins (the calendar's pager waits on them).
#include "host/takecmd/output.h"

#include "plugin/host_api.h"

HOST_API int QueryKeyWaiting(void) {
    HANDLE input = StdIn();
    if (!IsConsole(input)) return 0;
    INPUT_RECORD records[64];
    DWORD count = 0;
    if (!PeekConsoleInputW(input, records, 64, &count)) return 0;
    for (DWORD i = 0; i < count; ++i) {
        if (records[i].EventType == KEY_EVENT && records[i].Event.KeyEvent.bKeyDown) return 1;
    }
    return 0;
}

HOST_API void tty_yield(int milliseconds) {
    // A pager polls in a loop with 0: never spin, never stall for long.
    Sleep(milliseconds > 0 && milliseconds < 1000 ? static_cast<DWORD>(milliseconds) : 10);
}

HOST_API void EatKeystrokes(void) {
    if (IsConsole(StdIn())) FlushConsoleInputBuffer(StdIn());
}
