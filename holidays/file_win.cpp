// holidays.ini beside the library: the holidays of the sections of the user's country.
#include "holidays/file.h"

#include <cwchar>

#include "base/module.h"
#include "date/locale_settings.h"
#include "holidays/file_line.h"
#include "textsource/text_source.h"

constexpr DWORD kPathRoom = 16384;

// The path of holidays.ini in the library's folder; false when there is none.
static bool HolidaysFilePath(wchar_t* path) {
    static const wchar_t kFileName[] = L"holidays.ini";
    const DWORD length = GetModuleFileNameW(g_module, path, kPathRoom);
    if (length == 0 || length >= kPathRoom) return false;
    wchar_t* folderEnd = wcsrchr(path, L'\\');
    if (folderEnd == nullptr) return false;
    ++folderEnd;
    if ((folderEnd - path) + wcslen(kFileName) >= kPathRoom) return false;
    wcscpy(folderEnd, kFileName);
    return true;
}

int LoadHolidaysFile() {
    wchar_t path[kPathRoom];
    if (!HolidaysFilePath(path)) return -1;
    TextSource source;
    if (OpenTextSource(&source, path) != 0) return -1;
    wchar_t line[kTextLineSize];
    bool selected = false;
    int count = 0;
    while (source.position < source.size && ReadTextLine(&source, line) == 0) {
        count += AddHolidaysFileLine(line, g_countryName, &selected);
    }
    CloseTextSource(&source);
    return count;
}
