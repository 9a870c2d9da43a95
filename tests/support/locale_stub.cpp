// A locale the unit tests control: LoadLocaleSettings keeps the settings and name tables as
// the tests set them (English names, month-day-year and Sunday first unless changed), and,
// like the real one, loads nothing while holiday rules are evaluated.
#include "date/locale_settings.h"
#include "date/state.h"

int LoadLocaleSettings() {
    return g_ruleYear != 0 ? 1 : 0;
}
