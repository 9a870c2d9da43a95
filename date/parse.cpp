#include "date/parse.h"

#include "base/text_scan.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/state.h"

namespace {

// Day-number offsets of the lettered forms: D0 is 1980-01-01, U0 is 1970-01-01.
constexpr int kDosEpoch = 138427;
constexpr int kUnixEpoch = 134775;

bool IsSign(wchar_t c) {
    return c == L'+' || c == L'-';
}
bool IsDateSeparator(wchar_t c) {
    return c == L'/' || c == L'-' || c == L'.';
}

// A signed decimal number that must fill the whole text; false if anything follows it.
bool ReadWholeNumber(const wchar_t* text, long long* value) {
    const wchar_t* end = nullptr;
    *value = ReadDecimal(text, &end);
    return end != text && *end == L'\0';
}

void StoreDate(int year, int month, int day, int weekday, SYSTEMTIME* out) {
    out->wYear = static_cast<WORD>(year);
    out->wMonth = static_cast<WORD>(month);
    out->wDay = static_cast<WORD>(day);
    out->wDayOfWeek = static_cast<WORD>(weekday);
}

int StoreDayNumber(long long n, SYSTEMTIME* out) {
    if (!IsValidDayNumber(n)) return -1;
    return DayNumberToDate(static_cast<int>(n), out);
}

int StoreValidDate(int year, int month, int day, SYSTEMTIME* out) {
    const int n = DateToDayNumber(year, month, day);
    if (n < 0) return -1;
    StoreDate(year, month, day, n % 7, out);
    return 0;
}

// Ordinal day 1..366 of a valid year (up to 366 + 8 for ISO week dates, which then spill
// into January of the next year).
int StoreOrdinalDate(int year, int ordinal, SYSTEMTIME* out) {
    const int leap = IsLeapYear(year);
    int month = 1;
    while (month < 12 && kDaysBeforeMonth[month + 1][leap] < ordinal) ++month;
    const int day = ordinal - kDaysBeforeMonth[month][leap];
    if (day > 31) return StoreValidDate(year + 1, 1, day - 31, out);
    return StoreValidDate(year, month, day, out);
}

int ParseRelativeDays(const wchar_t* sign, SYSTEMTIME* out) {
    long long offset = 0;
    if (!ReadWholeNumber(sign, &offset)) return -1;
    const int today = DateToDayNumber(g_today.wYear, g_today.wMonth, g_today.wDay);
    if (today < 0) return -1;
    return StoreDayNumber(today + offset, out);
}

// The day-number forms D, A and U: the letter, its range and the day number of 0. Any sign
// may follow the letter; a minus never yields a valid A number, whose range starts at 1.
struct DayNumberForm {
    wchar_t letter;
    long long min;
    long long max;
    int epoch;
};

constexpr DayNumberForm kDayNumberForms[] = {
    {L'D', kFirstDayNumber - kDosEpoch, kLastDayNumber - kDosEpoch, kDosEpoch},
    {L'A', kFirstDayNumber, kLastDayNumber, 0},
    {L'U', kFirstDayNumber - kUnixEpoch, kLastDayNumber - kUnixEpoch, kUnixEpoch},
};

int ParseLetterForm(const wchar_t* text, SYSTEMTIME* out) {
    // Counting the terminator compares whole words.
    if (CompareFolded(text, L"T", 2) == 0 || CompareFolded(text, L"TODAY", 6) == 0) {
        StoreDate(g_today.wYear, g_today.wMonth, g_today.wDay, g_today.wDayOfWeek, out);
        return 0;
    }
    if (FoldAscii(text[0]) == L'T' && IsSign(text[1]) && IsDecimalDigit(text[2])) {
        return ParseRelativeDays(text + 1, out);
    }
    if (CompareFolded(text, L"TODAY", 5) == 0 && IsSign(text[5]) && IsDecimalDigit(text[6])) {
        return ParseRelativeDays(text + 5, out);
    }
    for (const DayNumberForm& form : kDayNumberForms) {
        if (FoldAscii(text[0]) != form.letter) continue;
        long long n = 0;
        if (!StartsWithNumber(text + 1) || !ReadWholeNumber(text + 1, &n) || n < form.min ||
            n > form.max)
            return -1;
        return StoreDayNumber(n + form.epoch, out);
    }
    return -1;
}

// The numbers of a numeric date text and the separators between them.
struct NumericFields {
    int count = 0;
    int n[3] = {0, 0, 0};
    wchar_t separator[2] = {L'\0', L'\0'};
    bool isoWeek = false;
};

// Splits "N1", "N1 s N2" or "N1 s N2 s N3" (s one of / - .; "W" may open the second field).
bool SplitNumericFields(const wchar_t* text, NumericFields* fields) {
    const wchar_t* p = text;
    fields->n[0] = ReadDecimal(p, &p);
    fields->count = 1;
    if (*p == L'\0') return true;
    if (!IsDateSeparator(*p)) return false;
    fields->separator[0] = *p++;
    if (*p == L'W' || *p == L'w') {
        fields->isoWeek = true;
        ++p;
    }
    if (!IsDecimalDigit(*p)) return false;
    fields->n[1] = ReadDecimal(p, &p);
    fields->count = 2;
    if (*p == L'\0') return true;
    if (!IsDateSeparator(*p) || !IsDecimalDigit(p[1])) return false;
    fields->separator[1] = *p++;
    fields->n[2] = ReadDecimal(p, &p);
    fields->count = 3;
    return *p == L'\0';
}

int ParseIsoWeekDate(const NumericFields& f, SYSTEMTIME* out) {
    const int year = f.n[0], week = f.n[1], weekday = f.n[2];
    if (f.count != 3 || f.separator[0] != L'-' || f.separator[1] != L'-') return -1;
    if (!IsYear(year) || week < 1 || week > IsoWeeksInYear(year)) return -1;
    if (weekday < 1 || weekday > 7) return -1;
    const int ordinal = 7 * week + weekday + IsoWeekOneOffset(year) - 7;
    SYSTEMTIME date = {};
    const int result = ordinal < 1 ? StoreValidDate(year - 1, 12, 31 + ordinal, &date)
                                   : StoreOrdinalDate(year, ordinal, &date);
    if (result < 0) return -1;
    StoreDate(date.wYear, date.wMonth, date.wDay, weekday % 7, out);
    return 0;
}

int ParseSingleNumber(int n, SYSTEMTIME* out) {
    if (n >= kFirstDayNumber - kDosEpoch && n <= kLastDayNumber - kDosEpoch) {
        return StoreDayNumber(static_cast<long long>(n) + kDosEpoch, out);
    }
    if (n >= kCompactDateMin && n <= kCompactDateMax) {
        return StoreValidDate(n / 10000, n % 10000 / 100, n % 100, out);
    }
    return -1;
}

// Dates that begin with a full year: year-month-day in any order code, or an ordinal date.
int ParseYearFirst(const NumericFields& f, SYSTEMTIME* out) {
    if (f.count == 3) return StoreValidDate(f.n[0], f.n[1], f.n[2], out);
    const int year = f.n[0], ordinal = f.n[1];
    if (f.separator[0] != L'-' || ordinal < 1 || ordinal > 365 + IsLeapYear(year)) return -1;
    return StoreOrdinalDate(year, ordinal, out);
}

int ParseDayAndMonth(const NumericFields& f, int order, SYSTEMTIME* out) {
    if (f.n[0] < 1 || f.n[0] > 31 || f.n[1] < 1 || f.n[1] > 31) return -1;
    const int year = g_ruleYear != 0 ? g_ruleYear : g_today.wYear;
    if (order == kOrderDayMonthYear) return StoreValidDate(year, f.n[1], f.n[0], out);
    return StoreValidDate(year, f.n[0], f.n[1], out);
}

// Two-digit years: 0..79 are 2000..2079, 80..99 are 1980..1999.
int ExpandYear(int year) {
    if (year >= 0 && year <= 79) return year + 2000;
    if (year >= 80 && year <= 99) return year + 1900;
    return year;
}

int ParseThreeNumbers(const NumericFields& f, int order, SYSTEMTIME* out) {
    int year = f.n[2], month = f.n[0], day = f.n[1];
    if (order == kOrderDayMonthYear) {
        month = f.n[1];
        day = f.n[0];
    } else if (order == kOrderYearMonthDay) {
        year = f.n[0];
        month = f.n[1];
        day = f.n[2];
    }
    return StoreValidDate(ExpandYear(year), month, day, out);
}

int ParseNumericForm(const wchar_t* text, int order, SYSTEMTIME* out) {
    NumericFields f;
    if (!SplitNumericFields(text, &f)) return -1;
    if (f.isoWeek) return ParseIsoWeekDate(f, out);
    if (f.count == 1) return ParseSingleNumber(f.n[0], out);
    if (IsYear(f.n[0])) return ParseYearFirst(f, out);
    if (f.count == 2) return ParseDayAndMonth(f, order, out);
    return ParseThreeNumbers(f, order, out);
}

int FieldOrder(unsigned char code) {
    if (g_ruleYear != 0) return kOrderYearMonthDay;
    if (code >= kOrderMonthDayYear && code <= kOrderYearMonthDay) return code;
    return g_localeDateOrder;
}

} // namespace

int ParseDate(const wchar_t* text, unsigned char order, SYSTEMTIME* out) {
    if (text == nullptr || text[0] == L'\0') return -1;
    RefreshToday();
    if (StartsWithNumber(text)) return ParseNumericForm(text, FieldOrder(order), out);
    return ParseLetterForm(text, out);
}

int StartsWithNumber(const wchar_t* text) {
    if (text == nullptr) return 0;
    if (IsDecimalDigit(text[0])) return 1;
    return IsSign(text[0]) && IsDecimalDigit(text[1]) ? 1 : 0;
}

int ParseUnsigned(const wchar_t* text) {
    if (text == nullptr || !IsDecimalDigit(text[0])) return -1;
    const wchar_t* end = nullptr;
    bool overflow = false;
    const int value = ReadDecimal(text, &end, &overflow);
    return (*end == L'\0' && !overflow) ? value : -1;
}

int ParseYear(const wchar_t* text) {
    if (text == nullptr) return -1;
    if (text[0] == L'\0') return g_today.wYear;
    long long year = -1;
    if (IsSign(text[0]) && IsDecimalDigit(text[1])) {
        long long offset = 0;
        if (!ReadWholeNumber(text, &offset)) return -1;
        year = g_today.wYear + offset;
    } else if (IsDecimalDigit(text[0])) {
        year = ParseUnsigned(text);
    }
    return IsYear(year) ? static_cast<int>(year) : -1;
}
