// Console keyboard operations offered to plugins (the calendar's pager waits on them).
#include "host/takecmd/output.h"

#include "base/host_api.h"

HOST_API int QueryKeyWaiting(void) {
    HANDLE input = StdIn();
    if (!IsConsole(input)) return 0;
    // Events other than key presses (releases, mouse, focus, size) are dropped on the way,
    // so that they can never hide a key press behind them.
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (!PeekConsoleInputW(input, &record, 1, &count) || count == 0) return 0;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return 1;
        if (!ReadConsoleInputW(input, &record, 1, &count)) return 0;
    }
}

HOST_API void tty_yield(int milliseconds) {
    // A pager polls in a loop with 0: never spin, never stall for long.
    Sleep(milliseconds > 0 && milliseconds < 1000 ? static_cast<DWORD>(milliseconds) : 10);
}

HOST_API void EatKeystrokes(void) {
    if (IsConsole(StdIn())) FlushConsoleInputBuffer(StdIn());
}
