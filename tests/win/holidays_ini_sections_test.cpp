// The shipped holidays.ini is chosen by the English country name the system gives for the
// user's locale, so every locale of every covered country must find a section of that name.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadSourceFile(const char* relative) {
    std::ifstream in(std::string("Z:" MAVO_SOURCE_DIR "/") + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    return wide;
}

// The header names of the file, brackets removed.
std::set<std::wstring> SectionNames() {
    std::set<std::wstring> names;
    std::istringstream lines(ReadSourceFile("data/holidays.ini"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            names.insert(Wide(line.substr(1, line.size() - 2)));
    }
    return names;
}

// The ISO country codes that the file covers ("DE" of both DE and DE-BY).
std::set<std::wstring> CoveredCountries() {
    std::set<std::wstring> codes;
    std::istringstream lines(ReadSourceFile("tests/holidays/sections.txt"));
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        codes.insert(Wide(line.substr(tab + 1, 2)));
    }
    return codes;
}

struct LocaleWalk {
    std::set<std::wstring> covered;
    std::set<std::wstring> sections;
    std::set<std::wstring> seenCountries;
    std::wstring missing;
};

BOOL CALLBACK VisitLocale(LPWSTR locale, DWORD, LPARAM context) {
    auto& walk = *reinterpret_cast<LocaleWalk*>(context);
    wchar_t iso[16] = L"", country[128] = L"";
    GetLocaleInfoEx(locale, LOCALE_SISO3166CTRYNAME, iso, 16);
    if (walk.covered.count(iso) == 0) return TRUE;
    walk.seenCountries.insert(iso);
    GetLocaleInfoEx(locale, LOCALE_SENGCOUNTRY, country, 128);
    if (walk.sections.count(country) == 0)
        walk.missing += std::wstring(locale) + L" [" + country + L"]\n";
    return TRUE;
}

TEST(HolidaysIni, EveryLocaleOfACoveredCountryFindsItsSection) {
    LocaleWalk walk{CoveredCountries(), SectionNames(), {}, {}};
    ASSERT_FALSE(walk.covered.empty());
    ASSERT_TRUE(
        EnumSystemLocalesEx(VisitLocale, LOCALE_ALL, reinterpret_cast<LPARAM>(&walk), nullptr));
    EXPECT_EQ(walk.missing, L"");
    // A covered country that no locale names would make the check above prove nothing for it.
    for (const std::wstring& code : walk.covered)
        EXPECT_EQ(walk.seenCountries.count(code), 1u) << "no locale of " << code;
}

} // namespace
