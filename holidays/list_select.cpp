#include "holidays/list_select.h"

#include <cstdint>
#include <cstdlib>

#include "base/text_scan.h"
#include "holidays/list.h"
#include "holidays/table.h"

static int CompareNames(const void* a, const void* b) {
    return CompareFolded(static_cast<const ListedHoliday*>(a)->name,
                         static_cast<const ListedHoliday*>(b)->name, SIZE_MAX);
}

static int CompareDates(const void* a, const void* b) {
    const int x = static_cast<const ListedHoliday*>(a)->date;
    const int y = static_cast<const ListedHoliday*>(b)->date;
    return x != y ? (x < y ? -1 : 1) : CompareNames(a, b);
}

// Walks the table once per evaluated year, earlier year first; with list null it only counts.
static int Collect(int first, int last, ListedHoliday* list) {
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const HolidayEntry* entry = g_holidayHead; entry != nullptr; entry = entry->next) {
            int date = pass == 0 ? entry->priorDate : entry->date;
            // The same year evaluated twice leaves both dates equal: list it once.
            if (pass == 0 && date == entry->date) continue;
            if (!entry->matched || date == 0 || date < first || date > last) continue;
            if (list != nullptr) list[count] = {date, entry->name};
            ++count;
        }
    }
    return count;
}

int SelectHolidays(int first, int last, int order, ListedHoliday** out) {
    *out = nullptr;
    if (g_holidayHead == nullptr) return -1;
    const int count = Collect(first, last, nullptr);
    if (count == 0) return 0;
    auto* list = static_cast<ListedHoliday*>(std::malloc(count * sizeof(ListedHoliday)));
    if (list == nullptr) return -1;
    Collect(first, last, list);
    if (order != kSortTable && count > 1) {
        std::qsort(list, count, sizeof(ListedHoliday),
                   order == kSortByName ? CompareNames : CompareDates);
    }
    *out = list;
    return count;
}
