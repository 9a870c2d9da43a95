// The switches of the MAVO command: the letter after "/" counts, in any case.
#include <cwchar>

#include "base/host_api.h"
#include "base/module.h"
#include "base/report.h"
#include "base/split.h"
#include "base/text_scan.h"
#include "calendar/console.h"
#include "calendar/holiday_options.h"
#include "calendar/options.h"
#include "calendar/usage_text.h"
#include "date/locale_settings.h"
#include "date/names.h"

namespace {

// /?? adds the plugin's full version to the usage text.
TokenResult ShowUsage(const wchar_t* token) {
    QPuts(kMavoUsageText);
    if (token[2] == L'?')
        Printf(L"\r\n\t\t\t\t%s  %u.%u.%u.%u (%s)\n", kPluginName, kPluginVersion.major,
               kPluginVersion.minor, kPluginVersion.build, kPluginVersion.revision, L"x64");
    return TokenResult::kFinished;
}

TokenResult ApplyFirstDay(int k, RunSettings& settings) {
    const int weekday = ParseWeekday(SwitchValue(ArgTokens.token[k] + 2));
    if (weekday < 0) {
        UpperCaseToken(k);
        ReportTokenError(L"Bad day of the week: \"%s\"\r\n", k);
        return TokenResult::kFailed;
    }
    settings.firstDayOverride = weekday;
    return TokenResult::kApplied;
}

TokenResult SetLayout(RunSettings& settings, RenderLayout render) {
    settings.render = render;
    return TokenResult::kApplied;
}

TokenResult SetFlag(bool& flag, bool value) {
    flag = value;
    return TokenResult::kApplied;
}

} // namespace

void UpperCaseToken(int k) {
    UpperCaseText(ArgTokens.token[k], ArgTokens.length[k]);
}

const wchar_t* SwitchValue(const wchar_t* afterLetters) {
    return *afterLetters == L':' || *afterLetters == L'=' ? afterLetters + 1 : afterLetters;
}

TokenResult ApplySwitch(int k, RunSettings& settings) {
    const wchar_t* token = ArgTokens.token[k];
    switch (FoldAscii(token[1])) {
    case L'1':
    case L'M':
        return SetLayout(settings, RenderOneMonth);
    case L'3':
        return SetLayout(settings, RenderThreeMonths);
    case L'6':
        return SetLayout(settings, RenderSixMonths);
    case L'Y':
        return SetLayout(settings, RenderYear);
    case L'?':
        return ShowUsage(token);
    case L'D':
        return SetFlag(settings.colour, false);
    case L'E':
        return SetFlag(settings.localeNames, false);
    case L'I':
        return SetFlag(settings.weekNumbers, true);
    case L'N':
        return SetFlag(settings.highlightToday, false);
    case L'P':
        return SetFlag(settings.paging, true);
    case L'W':
        return ApplyFirstDay(k, settings);
    case L'Z':
        return ApplyColourSwitch(k);
    default:
        break;
    }
    const TokenResult result = ApplyHolidaySwitch(k, settings.holidays);
    if (result != TokenResult::kNotMine) return result;
    UpperCaseToken(k);
    ReportTokenError(L"Unknown MAVO option: \"%s\"\r\n", k);
    return TokenResult::kFailed;
}
