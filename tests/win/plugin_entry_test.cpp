#include "base/module.h"
#include "base/plugin_info.h"
#include "functions/features.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

PLUGIN_EXPORT PluginInfo* WINAPI GetPluginInfo();
PLUGIN_EXPORT int WINAPI InitializePlugin();
PLUGIN_EXPORT int WINAPI ShutdownPlugin();

namespace {

TEST(PluginEntry, InfoRecordIsStable) {
    PluginInfo* first = GetPluginInfo();
    first->major = 99; // the record is refilled on every call
    PluginInfo* second = GetPluginInfo();
    ASSERT_EQ(first, second);
    EXPECT_EQ(std::wstring(second->name), L"Mavo");
    EXPECT_EQ(std::wstring(second->description), L"Displays a quick-and-dirty calendar");
    EXPECT_EQ(std::wstring(second->implements),
              L"@easter,@holiday,@inlieu,@nextdow,_t4,_tomorrow,_yesterday,mavo");
    EXPECT_EQ(second->major, 1);
    EXPECT_EQ(second->minor, 7);
    EXPECT_EQ(second->build, 4);
    EXPECT_NE(second->author, nullptr);
    EXPECT_NE(second->email, nullptr);
    EXPECT_NE(second->webPage, nullptr);
}

TEST(PluginEntry, InitializeStoresTheTrueOsVersion) {
    using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    auto rtlGetVersion = reinterpret_cast<RtlGetVersionProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    ASSERT_NE(rtlGetVersion, nullptr);
    OSVERSIONINFOEXW reported = {};
    reported.dwOSVersionInfoSize = sizeof reported;
    rtlGetVersion(&reported);

    EXPECT_EQ(InitializePlugin(), 0);
    EXPECT_EQ(g_osVersion.dwOSVersionInfoSize, 284u);
    EXPECT_EQ(g_osVersion.dwMajorVersion, reported.dwMajorVersion);
    EXPECT_EQ(g_osVersion.dwMinorVersion, reported.dwMinorVersion);
    // Set by the script that runs these tests under a chosen Windows version.
    if (const char* expected = std::getenv("MAVO_EXPECT_OS_MAJOR")) {
        EXPECT_EQ(g_osVersion.dwMajorVersion, static_cast<DWORD>(std::atoi(expected)));
    }
    EXPECT_EQ(ShutdownPlugin(), 0);
}

TEST(PluginEntry, VariablesRefuseANullBuffer) {
    EXPECT_EQ(_t4(nullptr), 1);
    EXPECT_EQ(_tomorrow(nullptr), 1);
    EXPECT_EQ(_yesterday(nullptr), 1);
}

} // namespace
