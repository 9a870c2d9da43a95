#include "textsource/codepages.h"

int CodePageIndex(std::uint32_t codePage) {
    for (int row = 0; row < kCodePageCount; ++row) {
        if (kCodePages[row] == codePage) return row;
    }
    return 0;
}
