// Console state of a MAVO run: colour roles, line ends with colour reset, and the pager.
#pragma once

// Set at the start of every run; the colour flag is cleared by /D, paging set by /P.
extern bool g_consoleOutput;
extern bool g_colourOutput;
extern bool g_paging;

// Reads the console state for a new run: console and colour flags from standard output,
// paging off, screen rows from the host, line counter 0.
void BeginConsoleRun();

// Ends the current line of calendar or holiday-list output.
void EndLine();

// While held, the lines of output that is not a console are gathered and reach the host only
// on release (or when the gathering room is full): a calendar is written in a few calls. No
// other output may reach the host while lines are held.
void HoldLines();
void ReleaseLines();
