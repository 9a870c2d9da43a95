#include "tests/plugin/capture.h"

#include "tests/native/stand_in.h"
#include "tests/support/report_stub.h"

struct Captured::State {
    Stream stream;
};

Captured::Captured(Stream stream) : state_(new State{stream}) {
    Take(); // only what follows counts
}

Captured::~Captured() = default;

std::string Captured::Take() {
    if (state_->stream == Stream::kOutput) return Utf8(TakeOutput());
    std::string text = Utf8(ReportedText());
    ClearReported();
    return text;
}

std::string Utf8(const std::wstring& text) {
    std::string bytes;
    for (const wchar_t c : text) {
        char32_t code = static_cast<char32_t>(c);
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | code >> 6);
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | code >> 12);
            bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | code >> 18);
            bytes += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}
