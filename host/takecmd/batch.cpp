// Batch files run line by line; a failing line does not stop the file.
#include "host/takecmd/batch.h"

#include "base/host_api.h"
#include "host/takecmd/builtins.h"
#include "host/takecmd/commands.h"
#include "host/takecmd/lines.h"
#include "host/takecmd/output.h"
#include "host/takecmd/variables.h"

#include <cwchar>
#include <string>

namespace {

constexpr int kMaxBatchNesting = 32;

struct Frame {
    const wchar_t* name;
    int line;
    Frame* outer;
};

Frame* g_current = nullptr;
int g_depth = 0;

bool HasBatchExtension(const wchar_t* word) {
    const wchar_t* dot = wcsrchr(word, L'.');
    if (dot == nullptr || wcschr(dot, L'\\') != nullptr || wcschr(dot, L'/') != nullptr)
        return false;
    return _wcsicmp(dot, L".btm") == 0 || _wcsicmp(dot, L".bat") == 0 ||
           _wcsicmp(dot, L".cmd") == 0;
}

bool IsFile(const wchar_t* name) {
    DWORD attributes = GetFileAttributesW(name);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Resolve(const std::wstring& name, wchar_t* fullName) {
    return QueryTrueName(name.c_str(), fullName) == 0 && IsFile(fullName);
}

} // namespace

bool FindBatchFile(const wchar_t* word, wchar_t* fullName) {
    if (word[0] == L'\0') return false;
    if (HasBatchExtension(word)) return Resolve(word, fullName);
    for (const wchar_t* extension : {L".btm", L".bat", L".cmd"}) {
        if (Resolve(std::wstring(word) + extension, fullName)) return true;
    }
    return false;
}

int RunBatchFile(const wchar_t* fullName) {
    if (g_depth >= kMaxBatchNesting) {
        HostError(L"Batch files nested too deeply: \"%s\"", fullName);
        return 1;
    }
    LineReader reader;
    if (!reader.OpenFile(fullName)) {
        HostError(L"Cannot open \"%s\"", fullName);
        return 1;
    }
    Frame frame{fullName, 0, g_current};
    g_current = &frame;
    ++g_depth;
    int status = 0;
    std::wstring line;
    while (!ExitRequested() && reader.Read(&line)) {
        ++frame.line;
        size_t first = line.find_first_not_of(L" \t");
        if (first != std::wstring::npos && line[first] == L':') continue; // a label
        status = ExecuteLine(line.c_str());
    }
    --g_depth;
    g_current = frame.outer;
    return status;
}

int BatchDepth() {
    return g_depth;
}
const wchar_t* BatchName() {
    return g_current != nullptr ? g_current->name : L"";
}
int BatchLine() {
    return g_current != nullptr ? g_current->line : 0;
}
