// Colour roles: the built-in rules per background, the stored sets read from the registry
// (current user before local machine), and the /Z and /ZZ switches.
#include "base/split.h"
#include "calendar/colours.h"
#include "calendar/options.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Roles = std::array<int, kRoleCount>;

const wchar_t kKey[] = L"Software\\RUZovuvir\\Orvane";

Roles CurrentRoles() {
    Roles roles;
    for (int i = 0; i < kRoleCount; ++i) roles[i] = g_colourRoles[i];
    return roles;
}

Roles StoredRow(int background) {
    Roles row;
    for (int i = 0; i < kRoleCount; ++i) row[i] = g_storedColourSets[background][i];
    return row;
}

void ForgetStoredSets() {
    for (auto& row : g_storedColourSets)
        for (int& value : row) value = kNoStoredSet;
}

void DeleteColourKeys() {
    RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
}

void WriteValue(HKEY root, int background, const std::vector<BYTE>& data, DWORD type = REG_BINARY) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    wchar_t name[32];
    wsprintfW(name, L"Mavo default colors %X", background);
    RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
}

std::vector<BYTE> ReadUserValue(int background, DWORD* type) {
    wchar_t name[32];
    wsprintfW(name, L"Mavo default colors %X", background);
    std::vector<BYTE> data(64);
    DWORD size = static_cast<DWORD>(data.size());
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY, type, data.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    data.resize(size);
    return data;
}

// Registry cases start and end without the key, whatever ran before.
class CalendarStoredColours : public ::testing::Test {
  protected:
    void SetUp() override { DeleteColourKeys(); }
    void TearDown() override {
        DeleteColourKeys();
        ForgetStoredSets();
    }
};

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

TEST_F(CalendarStoredColours, CurrentUserComesFirstAndOversizedValuesAreIgnored) {
    WriteValue(HKEY_CURRENT_USER, 0, {0x1E, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    WriteValue(HKEY_LOCAL_MACHINE, 0, {0x2F, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    WriteValue(HKEY_CURRENT_USER, 1, std::vector<BYTE>(11, 0x4E));
    WriteValue(HKEY_LOCAL_MACHINE, 1, {0x4E, 0x5F, 0, 0, 0, 0, 0, 0, 0, 0});
    WriteValue(HKEY_CURRENT_USER, 2, std::vector<BYTE>(11, 0x4E));
    WriteValue(HKEY_CURRENT_USER, 3, {0x1E, 0x2F});
    WriteValue(HKEY_CURRENT_USER, 4, {0x1E, 0x2F, 0x3A, 0x4B}, REG_DWORD);
    WriteValue(HKEY_LOCAL_MACHINE, 10, {0x1E, 0x2F, 0x3A, 0x4B, 0x5C});
    EXPECT_EQ(LoadStoredColourSets(), 0);
    const Roles none{kNoStoredSet, kNoStoredSet, kNoStoredSet, kNoStoredSet, kNoStoredSet};
    EXPECT_EQ(StoredRow(0), (Roles{0x1E, 0, 0, 0, 0}));
    EXPECT_EQ(StoredRow(1), (Roles{0x4E, 0x5F, 0, 0, 0}));
    EXPECT_EQ(StoredRow(2), none);
    EXPECT_EQ(StoredRow(3), (Roles{0x1E, 0x2F, 0, 0, 0}));
    EXPECT_EQ(StoredRow(4), (Roles{0x1E, 0x2F, 0x3A, 0x4B, 0}));
    EXPECT_EQ(StoredRow(10), (Roles{0x1E, 0x2F, 0x3A, 0x4B, 0x5C}));
    for (int background : {5, 6, 7, 8, 9, 11, 12, 13, 14, 15})
        EXPECT_EQ(StoredRow(background), none) << background;
}

TEST_F(CalendarStoredColours, NothingStoredLeavesEveryRowEmpty) {
    EXPECT_EQ(LoadStoredColourSets(), 0);
    for (int background = 0; background < kBackgroundCount; ++background)
        EXPECT_EQ(StoredRow(background)[0], kNoStoredSet);
}

// Splits the text as the command does and applies its first token as a colour switch.
TokenResult ColourSwitch(const wchar_t* text, int normal) {
    SplitArguments(text, SPLIT_SWITCHES | SPLIT_WHITESPACE);
    ChooseColourSetFor(static_cast<unsigned>(normal));
    return ApplyColourSwitch(0);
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

TEST_F(CalendarStoredColours, SavedSwitchWritesTenBytesForTheBackgroundAndReadsBack) {
    ForgetStoredSets();
    ASSERT_EQ(ColourSwitch(L"/zz:1e", 0x1F), TokenResult::kApplied);
    DWORD type = 0;
    EXPECT_EQ(ReadUserValue(1, &type),
              (std::vector<BYTE>{0x1E, 0x1E, 0x1F, 0x1F, 0x1F, 0, 0, 0, 0, 0}));
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(StoredRow(1), (Roles{0x1E, 0x1E, 0x1F, 0x1F, 0x1F}));
    ASSERT_EQ(ColourSwitch(L"/ZZ:00", 0x07), TokenResult::kApplied);
    ForgetStoredSets();
    LoadStoredColourSets();
    EXPECT_EQ(StoredRow(0), (Roles{0, 0, 0x07, 0x07, 0x07}));
    EXPECT_EQ(StoredRow(1), (Roles{0x1E, 0x1E, 0x1F, 0x1F, 0x1F}));
    // Zeros fall back: on that background every role shows in the normal attribute.
    ChooseColourSetFor(0x07);
    EXPECT_EQ(CurrentRoles(), (Roles{0x07, 0x07, 0x07, 0x07, 0x07}));
}

TEST_F(CalendarStoredColours, RefusedSaveWritesNothing) {
    EXPECT_EQ(ColourSwitch(L"/ZZ:1E11", 0x07), TokenResult::kFailed);
    DWORD type = 0;
    EXPECT_TRUE(ReadUserValue(0, &type).empty());
}

} // namespace
