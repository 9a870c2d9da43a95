// Line input for standard input and batch files.
#include "host/takecmd/lines.h"

#include "host/takecmd/output.h"
#include "host/takecmd/variables.h"

namespace {

constexpr DWORD kReadSize = 4096;

void CutLine(std::wstring* line) {
    while (!line->empty() && (line->back() == L'\r' || line->back() == L'\n')) line->pop_back();
    if (line->size() > kLineSize - 1) line->resize(kLineSize - 1);
}

} // namespace

LineReader::~LineReader() {
    if (ownsHandle_) CloseHandle(handle_);
}

bool LineReader::OpenFile(const wchar_t* name) {
    handle_ = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ownsHandle_ = handle_ != INVALID_HANDLE_VALUE;
    return ownsHandle_;
}

void LineReader::UseHandle(HANDLE handle) {
    handle_ = handle;
    console_ = IsConsole(handle);
}

bool LineReader::Read(std::wstring* line) {
    line->clear();
    bool got = console_ ? ReadConsoleLine(line) : ReadByteLine(line);
    CutLine(line);
    return got;
}

bool LineReader::ReadConsoleLine(std::wstring* line) {
    for (;;) {
        size_t newline = typed_.find(L'\n');
        if (newline != std::wstring::npos) {
            line->assign(typed_, 0, newline);
            typed_.erase(0, newline + 1);
            return true;
        }
        wchar_t chunk[kReadSize];
        DWORD count = 0;
        if (atEnd_ || !ReadConsoleW(handle_, chunk, kReadSize, &count, nullptr) || count == 0) {
            atEnd_ = true;
            line->swap(typed_);
            typed_.clear();
            return !line->empty();
        }
        typed_.append(chunk, count);
    }
}

bool LineReader::ReadByteLine(std::wstring* line) {
    size_t newline;
    while ((newline = bytes_.find('\n')) == std::string::npos && !atEnd_) {
        char chunk[kReadSize];
        DWORD count = 0;
        if (!ReadFile(handle_, chunk, kReadSize, &count, nullptr) || count == 0)
            atEnd_ = true;
        else
            bytes_.append(chunk, count);
    }
    if (newline == std::string::npos && bytes_.empty()) return false;
    size_t length = newline == std::string::npos ? bytes_.size() : newline;
    size_t start = 0;
    if (atStart_ && bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3; // UTF-8 mark
    atStart_ = false;
    if (length > start) {
        int size = static_cast<int>(length - start);
        int wide = MultiByteToWideChar(CP_UTF8, 0, bytes_.data() + start, size, nullptr, 0);
        line->resize(wide);
        MultiByteToWideChar(CP_UTF8, 0, bytes_.data() + start, size, line->data(), wide);
    }
    bytes_.erase(0, newline == std::string::npos ? bytes_.size() : newline + 1);
    return true;
}
