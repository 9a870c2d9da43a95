// Expansion of variables and variable functions in a command line.
#pragma once

// Expands TEXT into OUT (8,192 characters, the result cut at 8,191). False when a variable
// function failed: it has written its own message and the line must not run.
bool ExpandText(const wchar_t* text, wchar_t* out);
