#include "holidays/brackets.h"

#include <cwchar>

wchar_t* FindOutsideBrackets(wchar_t* text, const wchar_t* stops) {
    int depth = 0;
    for (; *text != L'\0'; ++text) {
        if (*text == L'[') {
            ++depth;
        } else if (*text == L']') {
            if (depth > 0) --depth;
        } else if (depth == 0 && wcschr(stops, *text) != nullptr) {
            break;
        }
    }
    return text;
}
