// The host's internal variables, and user variables kept in the process environment.
#include "host/takecmd/variables.h"

#include "host/takecmd/batch.h"
#include "host/takecmd/output.h"
#include "host/takecmd/plugins.h"

#include <cwchar>
#include <string>
#include <vector>

namespace {

bool g_transient = false;

enum class HostVariable { Batch, BatchLine, BatchName, Pipe, Transient, Count };
constexpr const wchar_t* kHostNames[] = {L"_batch", L"_batchline", L"_batchname", L"_pipe",
                                         L"_transient"};

bool IsPipe(HANDLE handle) {
    return GetFileType(handle) == FILE_TYPE_PIPE;
}

void HostValue(HostVariable which, wchar_t* value) {
    switch (which) {
    case HostVariable::Batch:
        _snwprintf(value, kLineSize - 1, L"%d", BatchDepth());
        break;
    case HostVariable::BatchLine:
        _snwprintf(value, kLineSize - 1, L"%d", BatchLine());
        break;
    case HostVariable::BatchName:
        wcsncpy(value, BatchName(), kLineSize - 1);
        break;
    case HostVariable::Pipe:
        wcscpy(value, IsPipe(StdIn()) || IsPipe(StdOut()) ? L"1" : L"0");
        break;
    default:
        wcscpy(value, g_transient ? L"1" : L"0");
        break;
    }
    value[kLineSize - 1] = L'\0';
}

int HostNameIndex(const wchar_t* name, size_t length) {
    for (int i = 0; i < static_cast<int>(HostVariable::Count); ++i) {
        if (wcslen(kHostNames[i]) == length && _wcsnicmp(kHostNames[i], name, length) == 0)
            return i;
    }
    return -1;
}

} // namespace

void SetTransient(bool transient) {
    g_transient = transient;
}

size_t LongestInternalName(const wchar_t* text, size_t length) {
    size_t longest = LongestPluginVariable(text, length);
    for (const wchar_t* name : kHostNames) {
        size_t size = wcslen(name);
        if (size <= length && size > longest && _wcsnicmp(name, text, size) == 0) longest = size;
    }
    return longest;
}

bool InternalValue(const wchar_t* name, size_t length, wchar_t* value) {
    value[0] = L'\0';
    int index = HostNameIndex(name, length);
    if (index >= 0) {
        HostValue(static_cast<HostVariable>(index), value);
        return true;
    }
    int result = 0;
    if (!CallFeature(FeatureKind::Variable, name, length, value, &result)) return true;
    value[kLineSize - 1] = L'\0';
    if (result == 0) return true;
    value[0] = L'\0';
    return false;
}

void UserValue(const wchar_t* name, size_t length, wchar_t* value) {
    value[0] = L'\0';
    std::wstring key(name, length);
    DWORD size = GetEnvironmentVariableW(key.c_str(), value, kLineSize);
    if (size < kLineSize) return;
    // Longer than a command line can hold: fetch it whole, keep what fits.
    std::vector<wchar_t> whole(size);
    DWORD got = GetEnvironmentVariableW(key.c_str(), whole.data(), size);
    if (got == 0 || got >= size) return;
    wmemcpy(value, whole.data(), kLineSize - 1);
    value[kLineSize - 1] = L'\0';
}
