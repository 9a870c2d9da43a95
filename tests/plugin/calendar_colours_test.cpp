// Colour roles: the built-in rules per background, a stored set in their place, and the /Z
// switch.
#include "tests/plugin/colour_roles.h"

#include <gtest/gtest.h>

namespace {

struct BuiltinCase {
    unsigned normal;
    Roles roles;
};

TEST(CalendarColours, BuiltinRulesSuitTheBackground) {
    const BuiltinCase cases[] = {
        {0x07, {0x70, 0xC0, 0x0C, 0x17, 0x03}},  // grey on black
        {0x1F, {0xF1, 0xC1, 0x1C, 0x2F, 0x13}},  // bright white on blue
        {0xF0, {0x1F, 0x4F, 0xF4, 0xE0, 0xF3}},  // black on bright white
        {0xE1, {0x1E, 0x4E, 0xE4, 0xB1, 0xE1}},  // blue on yellow
        {0x0C, {0xC0, 0xA0, 0x0A, 0x1C, 0x03}},  // bright red text: Sundays turn green
        {0x13, {0x31, 0xC1, 0x1C, 0x23, 0x13}},  // cyan text: week numbers stay normal
        {0x84, {0x48, 0x08, 0x80, 0xE0, 0x84}},  // red on dark grey: Sundays in black
        {0x2E, {0xE2, 0xC2, 0x2C, 0x1E, 0x2E}},  // green background: no cyan weeks
        {0x107, {0x70, 0xC0, 0x0C, 0x17, 0x03}}, // flag bits above the colour byte
    };
    ForgetStoredSets();
    for (const BuiltinCase& c : cases) {
        ChooseColourSetFor(c.normal);
        EXPECT_EQ(CurrentRoles(), c.roles) << std::hex << c.normal;
        EXPECT_EQ(g_normalAttribute, static_cast<int>(c.normal & 0xFF));
    }
}

TEST(CalendarColours, StoredSetReplacesTheRulesForItsBackgroundOnly) {
    ForgetStoredSets();
    const int stored[kRoleCount] = {0x1E, 0, 0, 0x2F, 0};
    for (int i = 0; i < kRoleCount; ++i) g_storedColourSets[0][i] = stored[i];
    ChooseColourSetFor(0x07);
    EXPECT_EQ(CurrentRoles(), (Roles{0x1E, 0x1E, 0x07, 0x2F, 0x07}));
    ChooseColourSetFor(0x1F);
    EXPECT_EQ(CurrentRoles(), (Roles{0xF1, 0xC1, 0x1C, 0x2F, 0x13}));
    ForgetStoredSets();
}

struct SwitchCase {
    const wchar_t* text;
    Roles roles;
};

TEST(CalendarColours, ColourSwitchFillsMissingRoles) {
    ForgetStoredSets();
    const SwitchCase cases[] = {
        {L"/Z:1E", {0x1E, 0x1E, 0x07, 0x07, 0x07}},
        {L"/z=1e2f", {0x1E, 0x2F, 0x07, 0x07, 0x07}},
        {L"/Z1E2F3A4B5C6D", {0x1E, 0x2F, 0x3A, 0x4B, 0x5C}},
        {L"/z:1Exyz", {0x1E, 0x1E, 0x07, 0x07, 0x07}},
        {L"/Z:00", {0x07, 0x07, 0x07, 0x07, 0x07}},
        {L"/Z:001E", {0x07, 0x1E, 0x07, 0x07, 0x07}},
        {L"/Z:1E00", {0x1E, 0x1E, 0x07, 0x07, 0x07}},
    };
    for (const SwitchCase& c : cases) {
        EXPECT_EQ(ColourSwitch(c.text, 0x07), TokenResult::kApplied) << c.text;
        EXPECT_EQ(CurrentRoles(), c.roles) << c.text;
    }
}

TEST(CalendarColours, ColourSwitchRefusesMalformedValues) {
    for (const wchar_t* text : {L"/Z", L"/Z:", L"/Z=", L"/Z:1", L"/Z:123", L"/Z:11", L"/Z:1EFF",
                                L"/Z:x1E", L"/Z::1E", L"/ZZZ:1E", L"/Z:1E2F3A4B5C6"})
        EXPECT_EQ(ColourSwitch(text, 0x07), TokenResult::kFailed) << text;
}

} // namespace
