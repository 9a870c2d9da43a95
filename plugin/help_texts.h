// The help texts of the plugin's features and the usage lines of the MAVO command.
#pragma once

// The MAVO help is its usage part (calendar/usage_text.h) followed by the explanation part.
extern const wchar_t kMavoExplanationText[];
extern const wchar_t kEasterHelpText[];
extern const wchar_t kHolidayHelpText[];
extern const wchar_t kInlieuHelpText[];
extern const wchar_t kNextdowHelpText[];
extern const wchar_t kT4HelpText[];
extern const wchar_t kTomorrowHelpText[];
extern const wchar_t kYesterdayHelpText[];

constexpr int kHelpRoom = 2048;  // the whole MAVO help with its terminator
constexpr int kUsageRoom = 1024; // the host's usage buffer, terminator included

// Writes the help text of the named feature (name as in the plugin's feature list, compared
// without regard to case) into out; false, with out untouched, for any other name.
bool FindHelpText(const wchar_t* name, wchar_t (&out)[kHelpRoom]);
// For the name mavo (any case): the usage part from its syntax line on, copied into out with
// at most kUsageRoom characters including the terminator; false, out untouched, otherwise.
bool WriteMavoUsage(const wchar_t* name, wchar_t* out);
// "Mavo Plugin Help", the title of every help message box.
void FormatHelpTitle(wchar_t (&title)[1024]);
