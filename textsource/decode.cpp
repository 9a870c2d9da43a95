// Decodes a source's bytes into UTF-16 characters and lines, never reading past its size.
#include "textsource/codepages.h"
#include "textsource/text_source.h"

namespace {

constexpr int kEnd = -1;
constexpr int kCarriageReturn = 0x0D;
constexpr int kLineFeed = 0x0A;
constexpr int kNextLine = 0x85;

// One decoded character and the bytes it takes; length 0 when the data has ended.
struct Decoded {
    int codePoint;
    unsigned length;
};

// Bytes of the sequence a UTF-8 lead byte starts; 0 for a byte that cannot lead.
unsigned Utf8Length(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF8 ? 4 : 0;
}

Decoded DecodeUtf8(const TextSource& source, const std::uint8_t* bytes, std::uint64_t left) {
    const int value = DecodeUtf8Sequence(bytes, left < 4 ? left : 4);
    // Surrogates and characters beyond the BMP do not fit one UTF-16 unit.
    if (value < 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0xFFFF) {
        return {source.replacement, value < 0 ? 1 : Utf8Length(bytes[0])};
    }
    return {value, Utf8Length(bytes[0])};
}

Decoded DecodeUnit(const TextSource& source, const std::uint8_t* bytes, std::uint64_t left,
                   unsigned width, bool bigEndian) {
    if (left < width) return {kEnd, 0};
    std::uint32_t value = 0;
    for (unsigned i = 0; i < width; ++i) {
        const unsigned shift = 8 * (bigEndian ? width - 1 - i : i);
        value |= static_cast<std::uint32_t>(bytes[i]) << shift;
    }
    // Only UTF-32 can hold values outside one UTF-16 unit; they read as the replacement.
    return {value > 0xFFFF ? source.replacement : static_cast<int>(value), width};
}

int AnsiCharacter(const TextSource& source, std::uint8_t byte) {
    if (byte < 0x80) return byte;
    const int row = source.codePageIndex >= 0 && source.codePageIndex < kCodePageCount
                        ? source.codePageIndex
                        : 0;
    return kCodePageTable[row][byte - 0x80];
}

Decoded DecodeAt(const TextSource& source) {
    if (source.position >= source.size) return {kEnd, 0};
    const std::uint8_t* bytes = source.data + source.position;
    const std::uint64_t left = source.size - source.position;
    switch (source.encoding) {
    case EncodingUtf16Le:
    case EncodingUtf16Be:
        return DecodeUnit(source, bytes, left, 2, source.encoding == EncodingUtf16Be);
    case EncodingUtf32Le:
    case EncodingUtf32Be:
        return DecodeUnit(source, bytes, left, 4, source.encoding == EncodingUtf32Be);
    case EncodingUtf8:
        return DecodeUtf8(source, bytes, left);
    case EncodingAnsi:
        break;
    }
    return {AnsiCharacter(source, bytes[0]), 1};
}

// Copies the run of plain ASCII characters at the position of a byte-wide encoding, where a
// byte below 0x80 is that character: the bulk of every line, read without decoding. Stops
// before anything that ends a line or needs decoding.
void CopyAsciiRun(TextSource* source, wchar_t* buffer, std::size_t* stored) {
    if (source->encoding != EncodingUtf8 && source->encoding != EncodingAnsi) return;
    const std::uint8_t* bytes = source->data;
    std::uint64_t position = source->position;
    std::size_t count = *stored;
    for (; position < source->size; ++position) {
        const std::uint8_t byte = bytes[position];
        if (byte == 0 || byte >= 0x80 || byte == kCarriageReturn || byte == kLineFeed) break;
        if (count < kTextLineSize - 1) buffer[count++] = static_cast<wchar_t>(byte);
    }
    buffer[count] = 0;
    source->position = position;
    *stored = count;
}

} // namespace

int DecodeUtf8Sequence(const std::uint8_t* bytes, std::size_t available) {
    if (available == 0) return kEnd;
    const unsigned length = Utf8Length(bytes[0]);
    if (length == 0 || length > available) return kEnd;
    if (length == 1) return bytes[0];
    int value = bytes[0] & (0x7F >> length);
    for (unsigned i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return kEnd;
        value = value << 6 | (bytes[i] & 0x3F);
    }
    return value;
}

int NextCodePoint(TextSource* source) {
    const Decoded next = DecodeAt(*source);
    source->position += next.length;
    return next.codePoint;
}

int PeekCodePoint(const TextSource* source) {
    // A UTF-8 sequence cut off by the end of the data is nothing to look ahead at.
    if (source->encoding == EncodingUtf8 && source->position < source->size &&
        Utf8Length(source->data[source->position]) > source->size - source->position) {
        return kEnd;
    }
    return DecodeAt(*source).codePoint;
}

int ReadTextLine(TextSource* source, wchar_t* buffer) {
    std::size_t stored = 0;
    buffer[0] = 0;
    int c;
    for (;;) {
        CopyAsciiRun(source, buffer, &stored);
        c = NextCodePoint(source);
        if (c <= 0 || c == kCarriageReturn || c == kLineFeed || c == kNextLine) break;
        // The rest of an over-long line is read and dropped.
        if (stored < kTextLineSize - 1) {
            buffer[stored++] = static_cast<wchar_t>(c);
            buffer[stored] = 0;
        }
    }
    const int next = PeekCodePoint(source);
    if ((c == kCarriageReturn && next == kLineFeed) ||
        (c == kLineFeed && next == kCarriageReturn)) {
        NextCodePoint(source);
    }
    return stored > 0 || c != kEnd ? 0 : kEnd;
}
