// Times the evaluation of the built-in holiday table natively: every rule of one year through
// the date functions, with a small expander standing in for the host's (it replaces each
// innermost %@name[arguments] by the function's result, as the host does). Not a test: run
// build/native/holiday_bench [evaluations] and read the microseconds per year.
#include "base/host_api.h"
#include "functions/features.h"
#include "holidays/evaluate.h"
#include "tests/support/test_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

struct Function {
    const wchar_t* name;
    int(WINAPI* call)(wchar_t*);
};

constexpr Function kFunctions[] = {
    {L"easter", f_easter}, {L"holiday", f_holiday}, {L"inlieu", f_inlieu}, {L"nextdow", f_nextdow}};

// Expands the last "%@" (so the innermost call) until none is left; a failing or unknown
// function empties the text, as the host does.
void Expand(wchar_t* text) {
    for (wchar_t* call = std::wcsstr(text, L"%@"); call != nullptr;
         call = std::wcsstr(text, L"%@")) {
        for (wchar_t* next = call; (next = std::wcsstr(next + 1, L"%@")) != nullptr;) call = next;
        wchar_t* open = std::wcschr(call, L'[');
        wchar_t* close = open ? std::wcschr(open, L']') : nullptr;
        const Function* function = nullptr;
        for (const Function& f : kFunctions) {
            const size_t length = std::wcslen(f.name);
            if (open && open - call - 2 == static_cast<long>(length) &&
                std::wcsncmp(call + 2, f.name, length) == 0)
                function = &f;
        }
        wchar_t buffer[kHostBufferSize];
        if (function == nullptr || close == nullptr) {
            text[0] = L'\0';
            return;
        }
        std::wmemcpy(buffer, open + 1, close - open - 1);
        buffer[close - open - 1] = L'\0';
        if (function->call(buffer) != 0) {
            text[0] = L'\0';
            return;
        }
        const size_t result = std::wcslen(buffer);
        std::wmemmove(call + result, close + 1, std::wcslen(close + 1) + 1);
        std::wmemcpy(call, buffer, result);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int evaluations = argc > 1 ? std::atoi(argv[1]) : 20000;
    SetTestClock(2024, 3, 15);
    LoadBuiltinHolidays();
    HolidayMarks marks;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < evaluations; ++i) EvaluateHolidaysWith(1950 + i % 100, marks, Expand);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    // The days of 2024, as a check that the rules really went through the functions.
    EvaluateHolidaysWith(2024, marks, Expand);
    int days = 0;
    for (const auto& month : marks)
        for (const unsigned short day : month) days += day;
    std::printf("built-in table, one year: %.2f us (%d evaluations, years 1950-2049); "
                "%d days marked in 2024\n",
                spent.count() / evaluations, evaluations, days);
    ClearHolidays();
    return 0;
}
