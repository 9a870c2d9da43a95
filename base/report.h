// The one way features report errors: the prefix naming the plugin (and, inside a batch
// file, the file and line), then one message line on standard error.
// The Windows build writes through the host; unit tests link a recording stand-in.
#pragma once

int ReportErrorPrefix();

// Prefix, then the message; the format is printf-style with %s taking a wide string.
void ReportError(const wchar_t* format, ...);

// Prefix, then the message with its %s filled by the text of argument token k.
void ReportTokenError(const wchar_t* format, int k);
