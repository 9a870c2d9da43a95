// Orvane: a tiny sibling plugin for the host's tests. Its name is its library's base name,
// so a renamed copy is a second plugin. It reaches the host at run time (no import library).
//   orvane [text]         prints "Orvane says: text"
//   orvane /unload NAME   unloads plugin NAME while this command is still running
//   orvane /color TEXT    prints TEXT in yellow on red
//   @orvrev[text]         the text reversed
//   @orvexp[text]         the text expanded once more by the host (re-entry)
//   @orvfail[text]        an error line, and failure
//   @orvlen[text]         the length of the text
//   _orvane               "7"
// InitializePlugin unloads the plugin named by the variable <own name>_UNLOAD, if set.
#include "base/plugin_info.h"

#include <cwchar>

#define ORVANE_EXPORT extern "C" __declspec(dllexport)

namespace {

HMODULE g_self = nullptr;
wchar_t g_name[MAX_PATH];

template <class Proc> Proc HostOperation(const char* name) {
    HMODULE host = GetModuleHandleW(L"TakeCmd.dll");
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(host, name)));
}

void Say(const wchar_t* format, const wchar_t* text) {
    auto printf = HostOperation<int (*)(const wchar_t*, ...)>("Printf");
    printf(format, g_name, text);
}

int Unload(const wchar_t* name) {
    return HostOperation<int (*)(const wchar_t*)>("UnloadOnePlugin")(name);
}

void ReadOwnName() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(g_self, path, MAX_PATH);
    path[length < MAX_PATH ? length : MAX_PATH - 1] = L'\0';
    const wchar_t* base = path;
    for (const wchar_t* s = path; *s != L'\0'; ++s) {
        if (*s == L'\\' || *s == L'/') base = s + 1;
    }
    wcsncpy(g_name, base, MAX_PATH - 1);
    wchar_t* dot = wcsrchr(g_name, L'.');
    if (dot != nullptr) *dot = L'\0';
}

PluginInfo g_info = {g_name,
                     L"Mavo developers",
                     L"",
                     L"",
                     L"Test sibling",
                     L"orvane,@orvrev,@orvexp,@orvfail,@orvlen,_orvane",
                     1,
                     0,
                     0};

} // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_self = instance;
        ReadOwnName();
    }
    return TRUE;
}

ORVANE_EXPORT PluginInfo* WINAPI GetPluginInfo(void) {
    return &g_info;
}

ORVANE_EXPORT int WINAPI InitializePlugin(void) {
    wchar_t variable[MAX_PATH + 8];
    _snwprintf(variable, MAX_PATH + 8, L"%s_UNLOAD", g_name);
    wchar_t victim[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(variable, victim, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        int result = Unload(victim);
        Say(result == 0 ? L"%s unloaded %s\r\n" : L"%s could not unload %s\r\n", victim);
    }
    return 0;
}

ORVANE_EXPORT int WINAPI ShutdownPlugin(void) {
    Say(L"%s plugin shut down.%s\r\n", L"");
    return 0;
}

ORVANE_EXPORT int WINAPI orvane(wchar_t* tail) {
    if (wcsncmp(tail, L"/unload ", 8) == 0) {
        int result = Unload(tail + 8);
        Say(L"%s is still running after unloading %s\r\n", tail + 8);
        return result;
    }
    if (wcsncmp(tail, L"/color ", 7) == 0) {
        HostOperation<int (*)(int, const wchar_t*, ...)>("ColorPrintf")(0x4E, L"%s", tail + 7);
        HostOperation<void (*)()>("CrLf")();
        return 0;
    }
    Say(L"%s says: %s\r\n", tail);
    return 0;
}

ORVANE_EXPORT int WINAPI f_orvrev(wchar_t* text) {
    if (text == nullptr) return 1;
    for (size_t i = 0, j = wcslen(text); i + 1 < j; ++i, --j) {
        wchar_t c = text[i];
        text[i] = text[j - 1];
        text[j - 1] = c;
    }
    return 0;
}

ORVANE_EXPORT int WINAPI f_orvexp(wchar_t* text) {
    if (text == nullptr) return 1;
    return HostOperation<int (*)(wchar_t*, int)>("ExpandVariables")(text, 1);
}

ORVANE_EXPORT int WINAPI f_orvfail(wchar_t* text) {
    if (text == nullptr) return 1;
    auto qprintf = HostOperation<int (*)(HANDLE, const wchar_t*, ...)>("Qprintf");
    qprintf(GetStdHandle(STD_ERROR_HANDLE), L"%s plugin: failed on \"%s\"\r\n", g_name, text);
    return -1;
}

ORVANE_EXPORT int WINAPI f_orvlen(wchar_t* text) {
    if (text == nullptr) return 1;
    _snwprintf(text, 16, L"%u", static_cast<unsigned>(wcslen(text)));
    return 0;
}

ORVANE_EXPORT int WINAPI _orvane(wchar_t* text) {
    if (text == nullptr) return 1;
    wcscpy(text, L"7");
    return 0;
}

ORVANE_EXPORT int WINAPI Help(const wchar_t* name) {
    Say(L"%s help for %s\r\n", name);
    return 1;
}

ORVANE_EXPORT int WINAPI Usage(const wchar_t* name, wchar_t* out) {
    if (name == nullptr || out == nullptr || _wcsicmp(name, L"orvane") != 0) return 0;
    wcscpy(out, L"ORVANE [text] | /unload NAME");
    return 1;
}
