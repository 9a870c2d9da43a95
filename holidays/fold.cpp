#include "holidays/fold.h"

static unsigned LowerAscii(wchar_t c) {
    unsigned u = static_cast<unsigned>(c);
    return (u >= L'A' && u <= L'Z') ? u + (L'a' - L'A') : u;
}

int CompareFolded(const wchar_t* a, const wchar_t* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        unsigned x = LowerAscii(a[i]);
        unsigned y = LowerAscii(b[i]);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) break;
    }
    return 0;
}
