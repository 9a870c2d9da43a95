// Running one command line: expansion, then a plugin command, a built-in or a batch file.
#pragma once

// Runs LINE and returns its status; a blank line keeps the previous status.
int ExecuteLine(const wchar_t* line);
