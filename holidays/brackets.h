// Scanning rule text while skipping what stands inside square brackets, so separators
// inside a function's argument list (%@holiday[3,1,1]) never split a rule.
#pragma once

// First character of stops at bracket depth 0, or the terminating NUL. Depth rises at '['
// and falls at ']' while above 0; a ']' at depth 0 is an ordinary character.
wchar_t* FindOutsideBrackets(wchar_t* text, const wchar_t* stops);
