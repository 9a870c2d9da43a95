// The host's own commands: echo, set, rem, exit, color, help, usage, plugin.
#pragma once

// Runs the built-in command WORD with its tail; false when WORD is no built-in.
bool RunBuiltin(const wchar_t* word, const wchar_t* tail, int* status);

// Set by "exit".
bool ExitRequested();
int ExitStatus();
