// The platform side of the calendar's console: the standard-output test and the device that
// the pager's prompt is written to.
#pragma once

// Standard output is a console, as the host tells.
bool StandardOutputIsConsole();
// Writes length characters straight to the console device (not to standard output).
void WriteToConsoleDevice(const wchar_t* text, int length);
