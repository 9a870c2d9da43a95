#include "tests/plugin/capture.h"

#include "base/systime.h"

struct Captured::State {
    DWORD which;
    HANDLE file;
    HANDLE saved;
};

Captured::Captured(Stream stream)
    : state_(new State{stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE,
                       INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE}) {
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"cap", 0, path);
    state_->file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    state_->saved = GetStdHandle(state_->which);
    SetStdHandle(state_->which, state_->file);
}

Captured::~Captured() {
    SetStdHandle(state_->which, state_->saved);
    CloseHandle(state_->file);
}

std::string Captured::Take() {
    const DWORD size = GetFileSize(state_->file, nullptr);
    std::string text(size, '\0');
    DWORD got = 0;
    SetFilePointer(state_->file, 0, nullptr, FILE_BEGIN);
    if (size > 0) ReadFile(state_->file, text.data(), size, &got, nullptr);
    text.resize(got);
    SetFilePointer(state_->file, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(state_->file);
    return text;
}

std::string Utf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}
