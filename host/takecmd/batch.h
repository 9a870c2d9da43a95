// Batch files: running them, and where the innermost one is.
#pragma once

// The full name of the batch file that WORD names (relative to the current folder, with or
// without its .btm, .bat or .cmd extension); false when there is none.
bool FindBatchFile(const wchar_t* word, wchar_t* fullName);
// Runs every line of the batch file; the status of its last line.
int RunBatchFile(const wchar_t* fullName);

int BatchDepth();
const wchar_t* BatchName();
int BatchLine();
