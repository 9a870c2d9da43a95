// One command line: expanded as a whole, then the first word names what runs.
#include "host/takecmd/commands.h"

#include "host/takecmd/batch.h"
#include "host/takecmd/builtins.h"
#include "host/takecmd/expand.h"
#include "host/takecmd/output.h"
#include "host/takecmd/plugins.h"
#include "host/takecmd/variables.h"

#include <cwchar>
#include <cwctype>
#include <memory>
#include <string>

namespace {

int g_status = 0;

// Splits off the command word (quotes group blanks into it); returns the tail, which
// starts after the blanks that follow the word.
const wchar_t* SplitCommand(const wchar_t* line, std::wstring* word) {
    const wchar_t* s = line;
    bool quoted = false;
    for (; *s != L'\0' && (quoted || !iswspace(*s)); ++s) {
        if (*s == L'"')
            quoted = !quoted;
        else
            word->push_back(*s);
    }
    while (iswspace(*s)) ++s;
    return s;
}

int RunCommand(const wchar_t* line) {
    std::wstring word;
    const wchar_t* tail = SplitCommand(line, &word);
    std::unique_ptr<wchar_t[]> buffer(new wchar_t[kLineSize]);
    wcsncpy(buffer.get(), tail, kLineSize - 1);
    buffer[kLineSize - 1] = L'\0';
    int status = 0;
    if (CallFeature(FeatureKind::Command, word.c_str(), word.size(), buffer.get(), &status))
        return status;
    if (RunBuiltin(word.c_str(), tail, &status)) return status;
    if (FindBatchFile(word.c_str(), buffer.get())) return RunBatchFile(buffer.get());
    HostError(L"Unknown command \"%s\"", word.c_str());
    return 1;
}

} // namespace

int ExecuteLine(const wchar_t* line) {
    std::unique_ptr<wchar_t[]> expanded(new wchar_t[kLineSize]);
    if (!ExpandText(line, expanded.get())) return g_status = 1;
    const wchar_t* start = expanded.get();
    while (iswspace(*start)) ++start;
    if (*start == L'@') ++start; // "do not echo this line": lines are never echoed anyway
    if (*start == L'\0') return g_status;
    return g_status = RunCommand(start);
}
