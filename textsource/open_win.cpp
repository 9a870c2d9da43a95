// Opens a named source as one read-only mapped block of bytes. A source the platform reports
// without file times (not a disk file) is first copied into a temporary file and mapped there.
#include "base/host_api.h"
#include "base/module.h"
#include "textsource/codepages.h"
#include "textsource/source_name.h"
#include "textsource/text_source.h"

#include <cstdio>
#include <new>

namespace {

constexpr DWORD kCopyChunk = 8192;
constexpr DWORD kTempNameRoom = 32; // "Mavo-" + up to 8 hex digits + ".tmp"
constexpr std::uint16_t kReplacementCharacter = 0xFFFD;
constexpr wchar_t kDevicePrefix[] = L"\\\\.\\";

int Fail(TextSource* source, std::uint32_t error) {
    source->error = error;
    CloseTextSource(source);
    return static_cast<int>(error);
}

// The host's true name replaces the name as given (kept when the host has none); a volume
// name only opens as a device path. False when memory runs out.
bool TakeTrueName(TextSource* source) {
    wchar_t trueName[kTrueNameSize];
    trueName[0] = L'\0';
    QueryTrueName(source->name, trueName);
    trueName[kTrueNameSize - 1] = L'\0';
    if (trueName[0] == L'\0') return true;
    wchar_t* replaced = ConcatNames(HasVolumePrefix(trueName) ? kDevicePrefix : L"", trueName);
    if (replaced == nullptr) return false;
    delete[] source->name;
    source->name = replaced;
    return true;
}

// What the open needs to know of a file: its times (a source without any is no disk file) and
// its size, all zero when the platform cannot tell. Asked one by one: the single call that
// returns everything also looks up the volume, which costs far more than reading the file.
struct FileFacts {
    FILETIME times[3];
    std::uint64_t size;
};

FileFacts FileInformation(HANDLE file) {
    FileFacts facts{};
    if (!GetFileTime(file, &facts.times[0], &facts.times[1], &facts.times[2])) {
        facts = FileFacts{};
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size)) facts.size = static_cast<std::uint64_t>(size.QuadPart);
    return facts;
}

bool HasFileTimes(const FileFacts& facts) {
    for (const FILETIME& time : facts.times) {
        if (time.dwLowDateTime != 0 || time.dwHighDateTime != 0) return true;
    }
    return false;
}

// The temporary file's path: the temporary folder joined with "Mavo-<process id>.tmp".
void TempFilePath(wchar_t (&path)[MAX_PATH + kTempNameRoom]) {
    DWORD length = GetTempPathW(MAX_PATH + 1, path);
    if (length > MAX_PATH) length = 0;
    length = static_cast<DWORD>(AppendSeparator(path, length));
    _snwprintf(path + length, kTempNameRoom - 1, L"%s-%04x.tmp", kPluginName,
               static_cast<unsigned>(GetCurrentProcessId()));
    path[MAX_PATH + kTempNameRoom - 1] = L'\0';
}

std::uint32_t CopyBytes(HANDLE input, HANDLE output) {
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[kCopyChunk];
    if (buffer == nullptr) return kTextSourceNoMemory;
    std::uint32_t error = 0;
    DWORD read = 0;
    // A failed read ends the input just as an empty one does.
    while (ReadFile(input, buffer, kCopyChunk, &read, nullptr) && read > 0) {
        DWORD written = 0;
        if (!WriteFile(output, buffer, read, &written, nullptr)) {
            error = GetLastError();
            break;
        }
    }
    delete[] buffer;
    return error;
}

// Copies the open source into a new temporary file, which takes its place as file.
// 0 or the error code.
std::uint32_t CopyToTempFile(TextSource* source) {
    wchar_t path[MAX_PATH + kTempNameRoom];
    TempFilePath(path);
    wchar_t* tempName = ConcatNames(L"", path);
    if (tempName == nullptr) return kTextSourceNoMemory;
    HANDLE temp = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (temp == INVALID_HANDLE_VALUE) {
        const std::uint32_t error = GetLastError();
        delete[] tempName;
        return error;
    }
    // From here the record owns the temporary file, so failing deletes it.
    HANDLE input = source->file;
    source->file = temp;
    source->tempName = tempName;
    const std::uint32_t error = CopyBytes(input, temp);
    CloseHandle(input);
    if (error != 0) return error;
    FlushFileBuffers(temp);
    SetFilePointer(temp, 0, nullptr, FILE_BEGIN);
    return 0;
}

} // namespace

int OpenTextSource(TextSource* source, const wchar_t* name) {
    if (source == nullptr || name == nullptr || name[0] == L'\0') return -1;
    *source = TextSource{};
    source->codePage = GetACP();
    source->codePageIndex = CodePageIndex(source->codePage);
    source->replacement = kReplacementCharacter;
    source->name = ConcatNames(L"", name);
    if (source->name == nullptr || !TakeTrueName(source)) {
        return Fail(source, kTextSourceNoMemory);
    }

    HANDLE file = CreateFileW(source->name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    source->error = GetLastError();
    if (file == INVALID_HANDLE_VALUE) return Fail(source, source->error);
    source->file = file;

    FileFacts facts = FileInformation(source->file);
    if (!HasFileTimes(facts)) {
        if (const std::uint32_t error = CopyToTempFile(source)) return Fail(source, error);
        facts = FileInformation(source->file);
    }
    source->size = facts.size;
    if (source->size == 0) return Fail(source, kTextSourceEmpty);

    source->mapping = CreateFileMappingW(source->file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (source->mapping == nullptr) return Fail(source, GetLastError());
    source->data =
        static_cast<const std::uint8_t*>(MapViewOfFile(source->mapping, FILE_MAP_READ, 0, 0, 0));
    if (source->data == nullptr) return Fail(source, GetLastError());
    DetectTextEncoding(source);
    return 0;
}

int CloseTextSource(TextSource* source) {
    if (source == nullptr) return 0;
    if (source->data != nullptr) UnmapViewOfFile(source->data);
    if (source->mapping != nullptr) CloseHandle(source->mapping);
    if (source->file != nullptr) CloseHandle(source->file);
    if (source->tempName != nullptr) DeleteFileW(source->tempName);
    delete[] source->tempName;
    delete[] source->name;
    const std::uint32_t error = source->error;
    *source = TextSource{};
    source->error = error;
    return 0;
}
