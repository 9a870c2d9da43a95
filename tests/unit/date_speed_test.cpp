// Rough cost of the date routines that feature calls and holiday rules run many times. The
// bound is loose on purpose (sanitizer builds, a shared machine); the figures are printed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "date/easter.h"
#include "date/parse.h"
#include "tests/support/test_clock.h"

namespace {

constexpr int kRounds = 20000;
constexpr double kBoundNanoseconds = 20000.0;

template <typename Call> double NanosecondsPerCall(int callsPerRound, Call call) {
    const auto start = std::chrono::steady_clock::now();
    int sink = 0;
    for (int round = 0; round < kRounds; ++round) sink += call(round);
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    EXPECT_NE(sink, 0);
    return elapsed.count() / (static_cast<double>(kRounds) * callsPerRound);
}

TEST(DateSpeed, ParseDateEasterAndNthWeekday) {
    SetTestClock(2024, 3, 15);
    const wchar_t* texts[] = {L"T+7",      L"D16145",     L"20240315",   L"2024-W11-5",
                              L"2024-075", L"2024/03/15", L"03/15/24",   L"3/15",
                              L"today",    L"16145",      L"2024-02-30", L"nonsense"};
    constexpr int kTexts = sizeof texts / sizeof texts[0];
    SYSTEMTIME out = {};
    const double parse = NanosecondsPerCall(kTexts, [&](int) {
        int ok = 0;
        for (const wchar_t* text : texts) ok += ParseDate(text, 0, &out) == 0;
        return ok;
    });
    const double easter = NanosecondsPerCall(2, [&](int round) {
        const int year = 1601 + round % 8399;
        return EasterDate(year, 0, 0, &out) + EasterDate(year, 1, 49, &out) + 1;
    });
    const double nth = NanosecondsPerCall(1, [&](int round) {
        return NthWeekdayOfMonth(1 + round % 5, round % 8, 1 + round % 12, 1601 + round % 8399,
                                 round % 3, &out) +
               1;
    });
    std::printf("ns per call: ParseDate %.0f, EasterDate %.0f, NthWeekdayOfMonth %.0f\n", parse,
                easter, nth);
    EXPECT_LT(parse, kBoundNanoseconds);
    EXPECT_LT(easter, kBoundNanoseconds);
    EXPECT_LT(nth, kBoundNanoseconds);
}

} // namespace
