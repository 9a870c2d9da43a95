// Colour roles as the tests read them, and a colour switch applied as the command does.
#pragma once

#include "base/split.h"
#include "calendar/colours.h"
#include "calendar/options.h"

#include <array>

using Roles = std::array<int, kRoleCount>;

inline Roles CurrentRoles() {
    Roles roles;
    for (int i = 0; i < kRoleCount; ++i) roles[i] = g_colourRoles[i];
    return roles;
}

inline Roles StoredRow(int background) {
    Roles row;
    for (int i = 0; i < kRoleCount; ++i) row[i] = g_storedColourSets[background][i];
    return row;
}

inline void ForgetStoredSets() {
    for (auto& row : g_storedColourSets)
        for (int& value : row) value = kNoStoredSet;
}

// Splits the text as the command does and applies its first token as a colour switch.
inline TokenResult ColourSwitch(const wchar_t* text, int normal) {
    SplitArguments(text, SPLIT_SWITCHES | SPLIT_WHITESPACE);
    ChooseColourSetFor(static_cast<unsigned>(normal));
    return ApplyColourSwitch(0);
}
