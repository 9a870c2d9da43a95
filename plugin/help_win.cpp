// The host's help and usage requests.
#include "plugin/help_texts.h"

#include <cwchar>

#include "base/module.h"

void FormatHelpTitle(wchar_t (&title)[1024]) {
    _snwprintf(title, 1023, L"%s Plugin Help", kPluginName);
    title[1023] = L'\0';
}

// Blocks the host until the message box is closed.
PLUGIN_EXPORT int WINAPI Help(const wchar_t* name) {
    if (name == nullptr) return 0;
    wchar_t title[1024];
    FormatHelpTitle(title);
    wchar_t text[kHelpRoom];
    if (!FindHelpText(name, text)) return 0;
    MessageBoxW(GetForegroundWindow(), text, title, MB_OK);
    return 1;
}

PLUGIN_EXPORT int WINAPI Usage(const wchar_t* name, wchar_t* out) {
    if (name == nullptr || out == nullptr) return 0;
    return WriteMavoUsage(name, out) ? 1 : 0;
}
