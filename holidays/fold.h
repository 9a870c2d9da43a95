// Comparison of names and section headers without regard to ASCII letter case.
#pragma once

#include <cstddef>

// Compares at most count characters, A-Z folded to a-z, then by UTF-16 code unit;
// negative, 0 or positive as for wcsncmp.
int CompareFolded(const wchar_t* a, const wchar_t* b, std::size_t count);
