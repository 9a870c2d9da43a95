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
