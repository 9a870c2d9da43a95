#include "holidays/file_line.h"

#include <cwchar>

#include "base/text_scan.h"
#include "date/names.h"
#include "holidays/brackets.h"
#include "holidays/table.h"

// Compared in place, so no header buffer limits how long a country name may be.
static bool IsCountryHeader(const wchar_t* line, const wchar_t* country) {
    const std::size_t length = wcslen(line);
    const std::size_t countryLength = wcslen(country);
    return length == countryLength + 2 && line[length - 1] == L']' &&
           CompareFolded(line + 1, country, countryLength) == 0;
}

int AddHolidaysFileLine(wchar_t* line, const wchar_t* country, bool* selected) {
    TrimSpaces(line);
    if (line[0] == L'[') {
        *selected = IsCountryHeader(line, country);
        return 0;
    }
    if (!*selected || line[0] == L'\0') return 0;
    wchar_t* name = nullptr;
    wchar_t* semicolon = FindOutsideBrackets(line, L";");
    if (*semicolon != L'\0') {
        *semicolon = L'\0';
        name = semicolon + 1;
        TrimSpaces(line);
        TrimSpaces(name);
    }
    return AddHoliday(line, name) == 0 ? 1 : 0;
}
