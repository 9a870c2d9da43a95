// Reading command lines: UTF-8 text from a file or pipe, or typed lines from a console.
#pragma once

#include "base/systime.h"

#include <string>

class LineReader {
  public:
    LineReader() = default;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    bool OpenFile(const wchar_t* name);
    void UseHandle(HANDLE handle);
    // The next line without its line end, cut at 8,191 characters; false at the end.
    bool Read(std::wstring* line);

  private:
    bool ReadConsoleLine(std::wstring* line);
    bool ReadByteLine(std::wstring* line);

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool ownsHandle_ = false;
    bool console_ = false;
    bool atStart_ = true;
    bool atEnd_ = false;
    std::string bytes_;
    std::wstring typed_;
};
