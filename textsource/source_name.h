// Name handling of the text source reader that needs nothing from the platform.
#pragma once

#include <cstddef>

// A heap copy of head followed by tail (delete[] it); null when memory runs out.
wchar_t* ConcatNames(const wchar_t* head, const wchar_t* tail);
// True for a true name of the form "Volume{" + hexadecimal digit..., in any case, which opens
// only as a device path.
bool HasVolumePrefix(const wchar_t* name);
// Ends the folder name of the given length with a backslash unless it is empty or already
// ends in '\', '/' or ':'; keeps it NUL-terminated and returns the new length. The buffer
// must have room for one more character and the terminator.
std::size_t AppendSeparator(wchar_t* folder, std::size_t length);
