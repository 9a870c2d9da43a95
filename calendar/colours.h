// The five colour roles of the calendar and where they come from: the stored per-background
// sets (registry), the built-in rules and the /Z and /ZZ switches.
#pragma once

enum ColourRole {
    kRoleHighlight = 0,       // the highlighted date, not a Sunday
    kRoleHighlightSunday = 1, // the highlighted date on a Sunday
    kRoleSunday = 2,          // a Sunday that is neither highlighted nor a holiday
    kRoleHoliday = 3,         // a holiday that is not highlighted
    kRoleWeekNumber = 4,      // the ISO week numbers and the space after each
    kRoleCount = 5
};

constexpr int kBackgroundCount = 16;
constexpr int kNoStoredSet = 17; // first value of a row that holds no stored set

// Roles 1..5 per background colour; 0 means the role falls back.
extern int g_storedColourSets[kBackgroundCount][kRoleCount];
// The console's attribute at the start of the run, restored at every line end.
extern int g_normalAttribute;
extern int g_colourRoles[kRoleCount];

// Fills the stored sets from HKCU, then HKLM; silent on every failure. Returns 0.
int LoadStoredColourSets();
// Reads the console's attribute and sets the roles for its background.
void ChooseColourSet();
// The same for a given attribute; only its low eight bits count.
void ChooseColourSetFor(unsigned normal);
// Sets the roles from five values where 0 means: fall back to the normal attribute
// (role 2 falls back to role 1).
void ApplyColourValues(const int values[kRoleCount]);
// Stores the values as the set for the background and writes them to HKCU.
void SaveColourSet(int background, const int values[kRoleCount]);
