// Name handling of the text source reader: joined copies, volume names, folder separators.
#include "textsource/source_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextSourceName, ConcatNamesCopiesBothParts) {
    const struct {
        const wchar_t* head;
        const wchar_t* tail;
        const wchar_t* joined;
    } cases[] = {
        {L"", L"C:\\x.ini", L"C:\\x.ini"},
        {L"\\\\.\\", L"Volume{1}\\x.ini", L"\\\\.\\Volume{1}\\x.ini"},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        wchar_t* joined = ConcatNames(c.head, c.tail);
        ASSERT_NE(joined, nullptr);
        EXPECT_EQ(std::wstring(joined), c.joined);
        delete[] joined;
    }
}

TEST(TextSourceName, VolumeNamesNeedAHexDigitAfterTheBrace) {
    const struct {
        const wchar_t* name;
        bool volume;
    } cases[] = {
        {L"Volume{0a1b}\\x.ini", true},
        {L"VOLUME{F}", true},
        {L"volume{9", true},
        {L"Volume{g}", false},
        {L"Volume{", false},
        {L"Volume", false},
        {L"", false},
        {L"C:\\Volume{1}", false},
        {L"Volumes{1}", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HasVolumePrefix(c.name), c.volume) << c.name;
}

TEST(TextSourceName, SeparatorIsAddedOnlyWhereNeeded) {
    const struct {
        const wchar_t* folder;
        const wchar_t* joined;
    } cases[] = {
        {L"C:\\Temp", L"C:\\Temp\\"},
        {L"C:\\Temp\\", L"C:\\Temp\\"},
        {L"C:/Temp/", L"C:/Temp/"},
        {L"C:", L"C:"},
        {L"", L""},
        {L"t", L"t\\"},
    };
    for (const auto& c : cases) {
        wchar_t buffer[16] = {};
        std::wstring(c.folder).copy(buffer, 14);
        const std::size_t length = AppendSeparator(buffer, std::wstring(c.folder).size());
        EXPECT_EQ(std::wstring(buffer), c.joined);
        EXPECT_EQ(length, std::wstring(c.joined).size());
    }
}

} // namespace
