// Single-byte code pages the reader decodes itself: bytes 0x80-0xFF of each as UTF-16.
#pragma once

#include <cstdint>

constexpr int kCodePageCount = 24;

extern const std::uint32_t kCodePages[kCodePageCount];
// [row][byte - 0x80]; bytes a code page leaves undefined are U+FFFD.
extern const std::uint16_t kCodePageTable[kCodePageCount][128];

// The row of codePage, or row 0 (1252) when it is not in the table.
int CodePageIndex(std::uint32_t codePage);
