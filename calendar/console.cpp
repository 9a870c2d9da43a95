// Line ends of calendar output: colour reset, line end and the pager of /P.
#include "calendar/console.h"

#include "base/host_api.h"
#include "base/module.h"
#include "calendar/colours.h"
#include "calendar/console_device.h"
#include "calendar/line_text.h"

namespace {

bool g_consoleOutput = false;
bool g_colourOutput = false;
bool g_paging = false;
int g_screenRows = 0;
int g_lineCount = 0;
bool g_linesHeld = false;

void WaitForKey() {
    static const wchar_t kPrompt[] = L"    \u2014 More \u2014 ";
    static const wchar_t kWipe[] = L"\r               \r";
    // The prompt goes to the console device itself, never into redirected output.
    WriteToConsoleDevice(kPrompt, sizeof kPrompt / sizeof *kPrompt - 1);
    while (!QueryKeyWaiting()) tty_yield(0);
    EatKeystrokes();
    WriteToConsoleDevice(kWipe, sizeof kWipe / sizeof *kWipe - 1);
}

} // namespace

bool BeginConsoleRun() {
    g_consoleOutput = StandardOutputIsConsole();
    g_colourOutput = false;
    g_paging = false;
    g_screenRows = GetScrRows();
    g_lineCount = 0;
    return g_consoleOutput;
}

void ChooseOutput(bool colour, bool paging) {
    g_colourOutput = colour && g_consoleOutput;
    g_paging = paging;
}

void EndLine() {
    if (g_consoleOutput && g_colourOutput) {
        FlushText();
        SetColors(g_normalAttribute);
        // Newer consoles paint the rest of the line in the last colour used unless a character
        // in the normal colour follows the reset.
        if (g_osVersion.dwMajorVersion >= 10) PutText(L"\u00A0", 1);
    }
    // The line end travels with the line's text: one host call per line at most.
    PutText(L"\r\n", 2);
    if (!g_linesHeld || g_consoleOutput) FlushText();
    if (g_consoleOutput && g_paging && ++g_lineCount >= g_screenRows) {
        WaitForKey();
        g_lineCount = 0;
    }
}

void HoldLines() {
    g_linesHeld = true;
}

void ReleaseLines() {
    g_linesHeld = false;
    FlushText();
}
