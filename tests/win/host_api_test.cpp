// The host operations of TakeCmd.dll called in-process, as a plugin calls them, without the
// host's main ever running: output captured from a temporary file, expansion at the
// 8,191-character boundary, true names of hostile inputs.
#include "base/host_api.h"
#include "tests/plugin/capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr size_t kLine = 8192;

TEST(HostOutput, FormatsWideTextAsUtf8WhenRedirected) {
    Captured out(Stream::kOutput);
    EXPECT_EQ(Printf(L"%s|%d|%02u|%.*s", L"Gr\u00FC\u00DFe", -5, 7u, 2, L"abc"), 14);
    QPuts(L" \u2713");
    CrLf();
    ColorPrintf(0x1F, L"[%s]", L"\U0001D11E");
    Qprintf(GetStdHandle(STD_OUTPUT_HANDLE), L"<%d>", 42);
    EXPECT_EQ(out.Take(), "Gr\xC3\xBC\xC3\x9F"
                          "e|-5|07|ab \xE2\x9C\x93\r\n[\xF0\x9D\x84\x9E]<42>");
}

TEST(HostOutput, LongTextKeepsSurrogatePairsAndIsCutNotOverrun) {
    Captured out(Stream::kOutput);
    std::wstring text(2047, L'a');
    text += L"\U0001D11E"; // the pair straddles the converter's chunk boundary
    QPuts(text.c_str());
    std::string want(2047, 'a');
    want += "\xF0\x9D\x84\x9E";
    EXPECT_EQ(out.Take(), want);

    std::wstring huge(40000, L'x');
    int written = Printf(L"%s", huge.c_str());
    EXPECT_GT(written, 8000);
    EXPECT_LT(written, 40000);
    EXPECT_EQ(out.Take(), std::string(written, 'x'));
}

TEST(HostOutput, ConsoleQueriesOnAFile) {
    Captured out(Stream::kOutput);
    unsigned normal = 0, inverse = 0;
    GetAttribute(&normal, &inverse);
    EXPECT_EQ(normal, 0x07u);
    EXPECT_EQ(inverse, 0x70u);
    GetAttribute(nullptr, nullptr);
    EXPECT_EQ(GetScrRows(), 25);
    EXPECT_EQ(QueryIsConsole(GetStdHandle(STD_OUTPUT_HANDLE)), 0);
    EXPECT_EQ(QueryIsConsole(INVALID_HANDLE_VALUE), 0);
    SetColors(0x1F);
    EatKeystrokes();
    tty_yield(0);
    EXPECT_EQ(out.Take(), "");
}

std::wstring Expanded(const std::wstring& text) {
    std::vector<wchar_t> buffer(kLine + 16, L'#');
    wcsncpy(buffer.data(), text.c_str(), kLine - 1);
    buffer[kLine - 1] = L'\0';
    EXPECT_EQ(ExpandVariables(buffer.data(), 1), 0);
    for (size_t i = kLine; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], L'#') << i;
    return buffer.data();
}

TEST(HostExpansion, WorksWithoutTheHostsMain) {
    SetEnvironmentVariableW(L"HOST_API_TEST", L"value");
    EXPECT_EQ(Expanded(L"%%|%HOST_API_TEST%|%[host_api_test]|%_batch|%_transient|%_unknown|"),
              L"%|value|value|0|0||");
    EXPECT_EQ(Expanded(L"[%@if[plugin Nothing,1,0]] [%@nothing[x]] [%@if[a==a,yes,no]]"),
              L"[0] [] [yes]");
    EXPECT_NE(ExpandVariables(nullptr, 1), 0);
}

TEST(HostExpansion, ResultsStopAt8191Characters) {
    std::wstring half(5000, L'v');
    SetEnvironmentVariableW(L"HOST_API_HALF", half.c_str());
    EXPECT_EQ(Expanded(L"%HOST_API_HALF%%HOST_API_HALF%"), std::wstring(8191, L'v'));
    std::wstring huge(20000, L'w');
    SetEnvironmentVariableW(L"HOST_API_HUGE", huge.c_str());
    EXPECT_EQ(Expanded(L"%HOST_API_HUGE%"), std::wstring(8191, L'w'));
    std::wstring percents(8191, L'%');
    EXPECT_EQ(Expanded(percents), std::wstring(4095, L'%') + L'%');
}

TEST(HostTrueName, QualifiesNamesAndRefusesBadInput) {
    std::vector<wchar_t> out(16384 + 16, L'#');
    EXPECT_EQ(QueryTrueName(L"sub\\..\\file.txt", out.data()), 0);
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    std::wstring want = folder;
    if (want.back() != L'\\') want += L'\\';
    EXPECT_EQ(std::wstring(out.data()), want + L"file.txt");

    EXPECT_NE(QueryTrueName(nullptr, out.data()), 0);
    EXPECT_NE(QueryTrueName(L"x", nullptr), 0);
    EXPECT_NE(QueryTrueName(L"", out.data()), 0);
    std::wstring huge(40000, L'a');
    EXPECT_NE(QueryTrueName(huge.c_str(), out.data()), 0);
    std::wstring longest = L"C:\\" + std::wstring(16380, L'b'); // 16,383 characters fit
    EXPECT_EQ(QueryTrueName(longest.c_str(), out.data()), 0);
    EXPECT_EQ(std::wstring(out.data()), longest);
    EXPECT_NE(QueryTrueName((longest + L'b').c_str(), out.data()), 0);
    std::wstring relative(16370, L'r'); // fits only until the current folder is put before it
    EXPECT_NE(QueryTrueName(relative.c_str(), out.data()), 0);
    for (size_t i = 16384; i < out.size(); ++i) EXPECT_EQ(out[i], L'#') << i;
}

TEST(HostPlugins, UnloadingAnUnknownPluginFails) {
    EXPECT_NE(UnloadOnePlugin(L"Nothing"), 0);
    EXPECT_NE(UnloadOnePlugin(nullptr), 0);
    EXPECT_EQ(QueryKeyWaiting(), 0);
}

} // namespace
