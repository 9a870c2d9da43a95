// Choosing the colour roles for the console's current attribute.
#include "calendar/colours.h"

#include "base/host_api.h"

int g_storedColourSets[kBackgroundCount][kRoleCount];
int g_normalAttribute = 0x07;
int g_colourRoles[kRoleCount];

namespace {

int SwapColours(int attribute) {
    return (attribute & 0x0F) << 4 | attribute >> 4;
}

// Rules that keep every role readable on the background of the normal attribute.
void ApplyBuiltinRules(int normal) {
    const int background = normal >> 4;
    const int foreground = normal & 0x0F;
    int* roles = g_colourRoles;
    roles[kRoleHighlight] = normal == 0xF0 ? 0x1F : SwapColours(normal);
    if (background < 8) {
        roles[kRoleSunday] = background << 4 | (foreground == 12 ? 10 : 12);
        roles[kRoleHoliday] = (background == 1 ? 0x20 : 0x10) | foreground;
    } else {
        roles[kRoleSunday] = background << 4 | (foreground == 4 ? 0 : 4);
        roles[kRoleHoliday] = background == 14 ? 0xB1 : 0xE0;
    }
    roles[kRoleHighlightSunday] = SwapColours(roles[kRoleSunday]);
    const bool cyanFits =
        (background == 0 || background == 1 || background == 15) && foreground != 3;
    roles[kRoleWeekNumber] = cyanFits ? background << 4 | 3 : normal;
}

} // namespace

void ApplyColourValues(const int values[kRoleCount]) {
    const int normal = g_normalAttribute;
    g_colourRoles[kRoleHighlight] = values[0] ? values[0] : normal;
    g_colourRoles[kRoleHighlightSunday] = values[1] ? values[1] : g_colourRoles[kRoleHighlight];
    for (int role = kRoleSunday; role < kRoleCount; ++role)
        g_colourRoles[role] = values[role] ? values[role] : normal;
}

void ChooseColourSet() {
    unsigned normal = 0;
    unsigned inverse = 0;
    GetAttribute(&normal, &inverse);
    ChooseColourSetFor(normal);
}

void ChooseColourSetFor(unsigned normal) {
    // Extra flag bits above the colour byte would index past the table.
    g_normalAttribute = static_cast<int>(normal & 0xFF);
    const int* stored = g_storedColourSets[g_normalAttribute >> 4];
    if (stored[0] != kNoStoredSet)
        ApplyColourValues(stored);
    else
        ApplyBuiltinRules(g_normalAttribute);
}
