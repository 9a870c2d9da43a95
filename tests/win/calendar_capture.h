// Standard output of the calendar code captured in a temporary file, as UTF-8 text.
#pragma once

#include "base/systime.h"

#include <string>

class CalendarOutput {
  public:
    CalendarOutput() {
        wchar_t folder[MAX_PATH];
        wchar_t path[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        GetTempFileNameW(folder, L"cal", 0, path);
        file_ = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        saved_ = GetStdHandle(STD_OUTPUT_HANDLE);
        SetStdHandle(STD_OUTPUT_HANDLE, file_);
    }
    ~CalendarOutput() {
        SetStdHandle(STD_OUTPUT_HANDLE, saved_);
        CloseHandle(file_);
    }
    CalendarOutput(const CalendarOutput&) = delete;
    CalendarOutput& operator=(const CalendarOutput&) = delete;

    // Everything written so far; the next call returns only what follows.
    std::string Take() {
        const DWORD size = GetFileSize(file_, nullptr);
        std::string text(size, '\0');
        DWORD got = 0;
        SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
        ReadFile(file_, text.data(), size, &got, nullptr);
        text.resize(got);
        SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
        SetEndOfFile(file_);
        return text;
    }

  private:
    HANDLE file_;
    HANDLE saved_;
};
