// The stored colour sets in the registry: one value per console background.
#include "calendar/colours.h"

#include <cwchar>

#include "base/systime.h"

namespace {

const wchar_t kColourKey[] = L"Software\\RUZovuvir\\Orvane";
constexpr int kValueBytes = 10;

void FormatValueName(int background, wchar_t (&name)[32]) {
    _snwprintf(name, 32, L"Mavo default colors %X", background);
    name[31] = L'\0';
}

// Fills row only on success. A value longer than ten bytes does not fit and counts as
// absent; a shorter one leaves the roles past its end at 0 (fall back).
bool ReadColourValue(HKEY key, const wchar_t* name, int* row) {
    if (!key) return false;
    BYTE data[kValueBytes] = {};
    DWORD size = sizeof data;
    if (RegQueryValueExW(key, name, nullptr, nullptr, data, &size) != ERROR_SUCCESS) return false;
    for (int role = 0; role < kRoleCount; ++role) row[role] = data[role];
    return true;
}

HKEY OpenForReading(HKEY root) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, kColourKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
    return key;
}

} // namespace

int LoadStoredColourSets() {
    HKEY user = OpenForReading(HKEY_CURRENT_USER);
    HKEY machine = OpenForReading(HKEY_LOCAL_MACHINE);
    for (int background = 0; background < kBackgroundCount; ++background) {
        int* row = g_storedColourSets[background];
        for (int role = 0; role < kRoleCount; ++role) row[role] = kNoStoredSet;
        wchar_t name[32];
        FormatValueName(background, name);
        if (!ReadColourValue(user, name, row)) ReadColourValue(machine, name, row);
    }
    if (user) RegCloseKey(user);
    if (machine) RegCloseKey(machine);
    return 0;
}

void SaveColourSet(int background, const int values[kRoleCount]) {
    BYTE data[kValueBytes] = {};
    for (int role = 0; role < kRoleCount; ++role) {
        g_storedColourSets[background][role] = values[role];
        data[role] = static_cast<BYTE>(values[role]);
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kColourKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    wchar_t name[32];
    FormatValueName(background, name);
    RegSetValueExW(key, name, 0, REG_BINARY, data, sizeof data);
    RegCloseKey(key);
}
