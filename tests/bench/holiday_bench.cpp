// Times the plugin natively through the stand-in host: a whole MAVO /Y /H /L run, and the
// evaluation of the built-in holiday table for one year (every rule through the date
// functions). Not a test: run build/native/holiday_bench [runs] and read the microseconds.
#include "base/module.h"
#include "holidays/table.h"
#include "tests/native/stand_in.h"
#include "tests/support/test_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

PLUGIN_EXPORT int WINAPI mavo(wchar_t* tail);

namespace {

template <typename Body> double MicrosecondsEach(int runs, Body body) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) body(i);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    SetTestClock(2024, 3, 15);

    size_t written = 0;
    const double command = MicrosecondsEach(runs, [&](int) {
        wchar_t tail[] = L"/Y /H /L";
        mavo(tail);
        written = TakeOutput().size();
    });

    LoadBuiltinHolidays();
    HolidayMarks marks;
    const double table =
        MicrosecondsEach(runs * 10, [&](int i) { EvaluateHolidays(1950 + i % 100, marks); });
    EvaluateHolidays(2024, marks);
    int days = 0;
    for (const auto& month : marks)
        for (const unsigned short day : month) days += day;
    ClearHolidays();

    std::printf("mavo /Y /H /L: %.1f us a run (%d runs, %zu characters each)\n", command, runs,
                written);
    std::printf("built-in table, one year: %.2f us (%d evaluations of 1950-2049; %d days "
                "marked in 2024)\n",
                table, runs * 10, days);
    return 0;
}
