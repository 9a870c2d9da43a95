// Text source reader: maps a named text file read-only, works out its encoding and hands the
// text out line by line as UTF-16. Knows nothing of what the text means.
#pragma once

#include <cstddef>
#include <cstdint>

enum TextEncoding : std::uint32_t {
    EncodingAnsi = 0,     // one byte; 0x80-0xFF through the code-page table
    EncodingUtf16Le = 1,  // two bytes, low byte first
    EncodingUtf16Be = 2,  // two bytes, high byte first
    EncodingUtf8 = 3,     // one to four bytes
    EncodingUtf32Le = 32, // four bytes, least significant first
    EncodingUtf32Be = 33, // four bytes, most significant first
};

// One open source; the caller owns the storage, the reader fills it. All zero when closed.
struct TextSource {
    const std::uint8_t* data;   // read-only view of the mapped file
    wchar_t* name;              // heap copy of the name, replaced by the file's true name
    wchar_t* tempName;          // heap path of the temporary copy, or null
    void* file;                 // the source file or the temporary file
    void* mapping;              // file-mapping object behind data
    std::uint32_t error;        // last error: platform code, 8 (no memory), or -100 (empty)
    TextEncoding encoding;      // how data is decoded
    std::uint64_t size;         // bytes in data
    std::uint64_t position;     // offset of the next byte to decode
    std::uint64_t bomLength;    // byte-order mark at the start: 0, 2, 3 or 4
    std::uint32_t codePage;     // the system ANSI code page when opened
    std::int32_t codePageIndex; // row of the code-page table for EncodingAnsi
    std::uint16_t replacement;  // returned for undecodable input: U+FFFD
};

constexpr std::uint32_t kTextSourceEmpty = static_cast<std::uint32_t>(-100);
constexpr std::uint32_t kTextSourceNoMemory = 8;
constexpr std::size_t kTextLineSize = 8192; // ReadTextLine's buffer, terminator included

// Clears source and opens name: 0 on success, -1 for a missing record or a missing/empty name,
// otherwise the error code (also left in source->error of the otherwise cleared record).
int OpenTextSource(TextSource* source, const wchar_t* name);
// Releases everything and clears the record except its error field; returns 0.
int CloseTextSource(TextSource* source);

// Reads the next line, without its line end, into buffer (kTextLineSize characters), cut at
// kTextLineSize - 1. 0 when a line was read (maybe empty), -1 when the data had ended.
int ReadTextLine(TextSource* source, wchar_t* buffer);
// The next character (consumed / not consumed); -1 at the end of the data.
int NextCodePoint(TextSource* source);
int PeekCodePoint(const TextSource* source);
// Sets encoding and bomLength from the data and moves position past the byte-order mark.
TextEncoding DetectTextEncoding(TextSource* source);
// The code point of the UTF-8 sequence at bytes, reading at most available bytes; -1 for a
// bad lead byte, a bad continuation byte or a sequence longer than available.
int DecodeUtf8Sequence(const std::uint8_t* bytes, std::size_t available);
