// Stored colour sets in the registry: read (current user before local machine) and written
// by /ZZ, also when a later token of the command fails.
#include "base/module.h"
#include "tests/plugin/capture.h"
#include "tests/plugin/colour_roles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

PLUGIN_EXPORT int WINAPI mavo(wchar_t* tail);

namespace {

const wchar_t kKey[] = L"Software\\RUZovuvir\\Orvane";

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

int RunMavo(std::wstring tail) {
    return mavo(tail.data());
}

TEST(CalendarDriver, SavedColoursStayWhenALaterTokenFails) {
    RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
    Captured out(Stream::kOutput);
    EXPECT_EQ(RunMavo(L"/zz:1e /x"), 1);
    wchar_t name[32];
    wsprintfW(name, L"Mavo default colors %X", g_normalAttribute >> 4);
    BYTE data[16] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_ANY, nullptr, data, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(data[0], 0x1E);
    RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
    LoadStoredColourSets();
}

} // namespace
