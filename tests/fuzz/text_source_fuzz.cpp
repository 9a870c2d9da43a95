// Fuzzes the text source reader over hostile bytes: encoding detection, then line reading the
// way the holidays file loader does it, then every encoding decoded by force.
// Input: one byte choosing the system code page (65001 or a row of the table), then the data.
#include "textsource/codepages.h"
#include "textsource/text_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

constexpr std::uint32_t kUtf8CodePage = 65001;
constexpr TextEncoding kEncodings[] = {EncodingAnsi, EncodingUtf16Le, EncodingUtf16Be,
                                       EncodingUtf8, EncodingUtf32Le, EncodingUtf32Be};

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsKnownEncoding(TextEncoding encoding) {
    for (TextEncoding known : kEncodings) {
        if (encoding == known) return true;
    }
    return false;
}

// Every line fits the buffer, holds no line end or NUL, and each call moves forward.
void ReadAllLines(TextSource source) {
    std::vector<wchar_t> buffer(kTextLineSize); // exact size, so an overrun shows
    while (source.position < source.size) {
        const std::uint64_t before = source.position;
        const int result = ReadTextLine(&source, buffer.data());
        Require(result == 0 || result == -1);
        Require(source.position <= source.size);
        const std::size_t length = wcsnlen(buffer.data(), kTextLineSize);
        Require(length < kTextLineSize);
        if (result == -1) {
            Require(length == 0);
            break;
        }
        Require(source.position > before);
        for (std::size_t i = 0; i < length; ++i) {
            const wchar_t c = buffer[i];
            Require(c != L'\r' && c != L'\n' && c != 0x85 && c <= 0xFFFF);
        }
    }
}

// Peek agrees with Next except where a UTF-8 sequence is cut off by the end of the data.
void DecodeAll(TextSource source, TextEncoding encoding) {
    source.encoding = encoding;
    source.position = 0;
    for (;;) {
        const int peeked = PeekCodePoint(&source);
        const std::uint64_t before = source.position;
        const int next = NextCodePoint(&source);
        Require(next >= -1 && next <= 0xFFFF);
        Require(peeked == next ||
                (peeked == -1 && encoding == EncodingUtf8 && next == source.replacement));
        if (next == -1) {
            Require(source.position == before);
            break;
        }
        Require(source.position > before && source.position <= source.size);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int row = data[0] % (kCodePageCount + 1);
    // An exact-size copy, so a read past the end shows.
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    TextSource source{};
    source.data = bytes.data();
    source.size = bytes.size();
    source.codePage = row == kCodePageCount ? kUtf8CodePage : kCodePages[row];
    source.codePageIndex = CodePageIndex(source.codePage);
    source.replacement = 0xFFFD;

    const TextEncoding encoding = DetectTextEncoding(&source);
    Require(IsKnownEncoding(encoding) && encoding == source.encoding);
    Require(source.bomLength <= source.size && source.position == source.bomLength);
    ReadAllLines(source);
    for (TextEncoding forced : kEncodings) DecodeAll(source, forced);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int value = DecodeUtf8Sequence(bytes.data() + i, bytes.size() - i);
        Require(value >= -1 && value <= 0x1FFFFF);
    }
    return 0;
}
