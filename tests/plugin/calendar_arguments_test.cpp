// Month words among the MAVO arguments: English names before the locale's abbreviations,
// three characters compared, and a word or name shorter than three matched only whole.
#include "base/split.h"
#include "calendar/options.h"
#include "date/locale_settings.h"
#include "date/names.h"
#include "tests/plugin/saved_names.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

// The month a single word sets, or -1 when the word is refused.
int MonthOfWord(const wchar_t* word) {
    wchar_t text[64];
    wcscpy(text, word);
    SplitArguments(text, SPLIT_SWITCHES | SPLIT_WHITESPACE);
    RunSettings settings;
    return ApplyPlainArgument(0, settings) == TokenResult::kApplied ? settings.month : -1;
}

// The abbreviation table comes back afterwards.
class CalendarArguments : public ::testing::Test {
  protected:
    void TearDown() override { LoadLocaleSettings(); }
    SavedNames names_;
};

TEST_F(CalendarArguments, MonthWordsCompareThreeCharacters) {
    wcscpy(g_monthAbbrev[1], L"Mar"); // English March must win over this January
    wcscpy(g_monthAbbrev[3], L"M\u00e4r");
    wcscpy(g_monthAbbrev[5], L"Mj");
    const struct {
        const wchar_t* word;
        int month;
    } cases[] = {
        {L"april", 4},     {L"APR", 4}, {L"Aprx", 4}, {L"AP", -1}, {L"mars", 3},
        {L"m\u00e4rz", 3}, {L"mj", 5},  {L"MJX", -1}, {L"M", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MonthOfWord(c.word), c.month) << c.word;
}

} // namespace
