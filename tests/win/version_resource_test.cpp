// The built mavo.dll carries a version resource that agrees with what GetPluginInfo reports.
#include "base/plugin_info.h"
#include "plugin/version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring BuiltPluginPath() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"mavo.dll";
}

std::wstring StringValue(std::vector<char>& block, const wchar_t* name) {
    std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    wchar_t* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length))
        return L"(missing)";
    return std::wstring(text);
}

TEST(VersionResource, AgreesWithThePluginInfo) {
    std::wstring path = BuiltPluginPath();
    HMODULE plugin = LoadLibraryW(path.c_str());
    ASSERT_NE(plugin, nullptr);
    auto getInfo = reinterpret_cast<GetPluginInfoProc>(
        reinterpret_cast<void*>(GetProcAddress(plugin, "GetPluginInfo")));
    ASSERT_NE(getInfo, nullptr);
    const PluginInfo& info = *getInfo(); // its strings live while the library is loaded

    DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedLength));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    for (DWORD ms : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) {
        EXPECT_EQ(HIWORD(ms), info.major);
        EXPECT_EQ(LOWORD(ms), info.minor);
    }
    for (DWORD ls : {fixed->dwFileVersionLS, fixed->dwProductVersionLS}) {
        EXPECT_EQ(HIWORD(ls), info.build);
        EXPECT_EQ(LOWORD(ls), MAVO_VERSION_REVISION);
    }

    std::wstring text = std::to_wstring(info.major) + L"." + std::to_wstring(info.minor) + L"." +
                        std::to_wstring(info.build) + L"." + std::to_wstring(MAVO_VERSION_REVISION);
    EXPECT_EQ(StringValue(block, L"FileVersion"), text);
    EXPECT_EQ(StringValue(block, L"ProductVersion"), text);
    EXPECT_EQ(StringValue(block, L"ProductName"), info.name);
    EXPECT_EQ(StringValue(block, L"OriginalFilename"), L"mavo.dll");
    EXPECT_NE(StringValue(block, L"FileDescription"), L"(missing)");
    EXPECT_NE(StringValue(block, L"LegalCopyright"), L"(missing)");
    FreeLibrary(plugin);
}

} // namespace
