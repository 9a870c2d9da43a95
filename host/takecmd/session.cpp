// A host session: options, plugins, then one command line from the words or every line of
// standard input, and the plugins unloaded at the end.
#include "host/host.h"

#include "host/takecmd/builtins.h"
#include "host/takecmd/commands.h"
#include "host/takecmd/lines.h"
#include "host/takecmd/output.h"
#include "host/takecmd/plugins.h"
#include "host/takecmd/variables.h"

#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Options {
    std::vector<const wchar_t*> plugins;
    std::wstring mavo;
    bool echo = false;
    int firstWord = 0;
};

std::wstring DefaultMavo() {
    wchar_t path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    if (length == 0 || length >= MAX_PATH * 4) return L"mavo.dll";
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + L"mavo.dll";
}

bool ParseOptions(int argc, wchar_t** argv, Options* options) {
    options->mavo = DefaultMavo();
    int i = 1;
    for (; i < argc && argv[i][0] == L'-' && argv[i][1] == L'-'; ++i) {
        const wchar_t* option = argv[i];
        bool takesFile = wcscmp(option, L"--plugin") == 0 || wcscmp(option, L"--mavo") == 0;
        if (takesFile && i + 1 >= argc) {
            HostError(L"Option %s needs a file name", option);
            return false;
        }
        if (wcscmp(option, L"--plugin") == 0)
            options->plugins.push_back(argv[++i]);
        else if (wcscmp(option, L"--mavo") == 0)
            options->mavo = argv[++i];
        else if (wcscmp(option, L"--no-mavo") == 0)
            options->mavo.clear();
        else if (wcscmp(option, L"--echo") == 0)
            options->echo = true;
        else {
            HostError(L"Unknown option %s", option);
            return false;
        }
    }
    options->firstWord = i;
    return true;
}

// The words as one command line; a word with blanks (or none at all) is quoted again, unless
// it carries its own quotes (/H:"a b"), which already say where its blanks belong.
std::wstring JoinWords(int count, wchar_t** words) {
    std::wstring line;
    for (int i = 0; i < count; ++i) {
        std::wstring word = words[i];
        if (i > 0) line += L' ';
        const bool ownQuotes = word.find(L'"') != std::wstring::npos;
        if (word.empty() || (!ownQuotes && word.find_first_of(L" \t") != std::wstring::npos))
            line += L'"' + word + L'"';
        else
            line += word;
    }
    return line;
}

int ReadInput(bool echo) {
    LineReader reader;
    reader.UseHandle(StdIn());
    bool prompt = IsConsole(StdIn());
    int status = 0;
    std::wstring line;
    while (!ExitRequested()) {
        if (prompt) WriteText(StdOut(), L"> ");
        if (!reader.Read(&line)) break;
        if (echo) {
            WriteText(StdOut(), (L"$ " + line + L"\r\n").c_str());
        }
        status = ExecuteLine(line.c_str());
    }
    return status;
}

} // namespace

HOST_API int HostMain(int argc, wchar_t** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) return 2;
    bool transient = options.firstWord < argc;
    SetTransient(transient);
    for (const wchar_t* plugin : options.plugins) LoadPlugin(plugin);
    if (!options.mavo.empty()) LoadPlugin(options.mavo.c_str());
    int status =
        transient
            ? ExecuteLine(JoinWords(argc - options.firstWord, argv + options.firstWord).c_str())
            : ReadInput(options.echo);
    if (ExitRequested()) status = ExitStatus();
    UnloadAllPlugins();
    return status;
}
