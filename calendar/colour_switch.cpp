// /Z:colours and /ZZ:colours: the colour roles of this run, and with /ZZ the stored default
// for the console's background.
#include "base/report.h"
#include "base/split.h"
#include "calendar/colours.h"
#include "calendar/options.h"

namespace {

int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Background and foreground alike would hide the text; 0 stands for "fall back".
bool IsUsableColour(int attribute) {
    return attribute == 0 || attribute >> 4 != (attribute & 0x0F);
}

} // namespace

TokenResult ApplyColourSwitch(int k) {
    UpperCaseToken(k);
    const wchar_t* afterZ = ArgTokens.token[k] + 2;
    const bool save = *afterZ == L'Z';
    const wchar_t* text = SwitchValue(save ? afterZ + 1 : afterZ);
    int digits = 0;
    while (HexValue(text[digits]) >= 0) ++digits;
    bool valid = digits >= 2 && digits % 2 == 0;
    const int pairs = digits / 2 < kRoleCount ? digits / 2 : kRoleCount;
    int values[kRoleCount];
    for (int i = 0; valid && i < kRoleCount; ++i) {
        if (i < pairs)
            values[i] = HexValue(text[2 * i]) << 4 | HexValue(text[2 * i + 1]);
        else
            values[i] = i == 1 ? values[0] : g_normalAttribute;
        valid = IsUsableColour(values[i]);
    }
    if (!valid) {
        ReportTokenError(L"Invalid colors \"%s\"\r\n", k);
        return TokenResult::kFailed;
    }
    ApplyColourValues(values);
    if (save) SaveColourSet(g_normalAttribute >> 4, values);
    return TokenResult::kApplied;
}
