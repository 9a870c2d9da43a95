// The usage part of the MAVO help: shown by /? and /?? and first in the help of MAVO.
#include "calendar/usage_text.h"

const wchar_t kMavoUsageText[] =
    L"Display a quick-and-dirty calendar.\n"
    L"\n"
    L"MAVO [date | [month] [year]] /3 /6 /C: /D /E /H /H: /I /L /N /P /W: /Y \r\n"
    L"\n"
    L"\t/3   three months   \t/I   ISO week numbers\n"
    L"\t/6   six months\t\t/L   list holiday names\n"
    L"\t/C:  country name  \t/N   don\u2019t highlight today\u2019s date  \n"
    L"\t/D   disable color   \t/P   page output\n"
    L"\t/E   English names  \t/W:  day on left (1 = Monday)\n"
    L"\t/H   default holidays\t/Y   full year\n"
    L"\t/H:  specify holidays\n"
    L"\n"
    L"The date may be entered in any format supported by this plugin,\n"
    L"including ISO week-day and ordinal formats, day numbers, and\n"
    L"T format.  To specify a date using its day number, prefix a + or - \n"
    L"sign; otherwise it may be misinterpreted as a month or year.\n";
