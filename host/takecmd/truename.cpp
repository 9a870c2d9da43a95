// The fully qualified, long-form name of a file, as plugins ask for it.
#include "base/host_api.h"

#include <cwchar>

HOST_API int QueryTrueName(const wchar_t* name, wchar_t* out) {
    if (out == nullptr) return 1;
    out[0] = L'\0';
    if (name == nullptr || name[0] == L'\0' || wcsnlen(name, kTrueNameSize) >= kTrueNameSize)
        return 1;
    DWORD length = GetFullPathNameW(name, kTrueNameSize, out, nullptr);
    if (length == 0 || length >= kTrueNameSize) {
        out[0] = L'\0';
        return 1;
    }
    // A file that does not exist keeps its full name; one that does gets its long form.
    // Only a name with a "~" can hold a short form, and the lookup is slow, so others skip it.
    // Longer names keep their full form: Wine's lookup overflows its stack on them.
    if (length < MAX_PATH && wcschr(out, L'~') != nullptr)
        GetLongPathNameW(out, out, kTrueNameSize);
    return 0;
}
