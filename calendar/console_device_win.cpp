#include "calendar/console_device.h"

#include "base/host_api.h"

bool StandardOutputIsConsole() {
    return QueryIsConsole(GetStdHandle(STD_OUTPUT_HANDLE)) != 0;
}

void WriteToConsoleDevice(const wchar_t* text, int length) {
    HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteConsoleW(console, text, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(console);
}
