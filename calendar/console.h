// Console state of a MAVO run: colour roles, line ends with colour reset, and the pager.
#pragma once

// Reads the console state for a new run: whether standard output is a console (returned),
// screen rows from the host, line counter 0; colour and paging stay off until ChooseOutput.
bool BeginConsoleRun();
// The run's choices once its switches are read: colour roles (else text markers) and the
// pager; both apply only on a console.
void ChooseOutput(bool colour, bool paging);

// Ends the current line of calendar or holiday-list output.
void EndLine();

// While held, the lines of output that is not a console are gathered and reach the host only
// on release (or when the gathering room is full): a calendar is written in a few calls. No
// other output may reach the host while lines are held.
void HoldLines();
void ReleaseLines();
