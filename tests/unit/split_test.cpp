#include "base/split.h"
#include "tests/support/report_stub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The present tokens in order, with absent ones shown as "<absent>".
std::vector<std::wstring> Tokens(int count) {
    std::vector<std::wstring> out;
    for (int k = 0; k < count; ++k)
        out.push_back(TokenPresent(k) ? std::wstring(ArgTokens.token[k], ArgTokens.length[k])
                                      : L"<absent>");
    return out;
}

struct SplitCase {
    const wchar_t* text;
    unsigned options;
    std::vector<std::wstring> tokens;
};

class SplitTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, YieldsTokens) {
    const SplitCase& c = GetParam();
    const int count = SplitArguments(c.text, c.options);
    EXPECT_EQ(count, static_cast<int>(c.tokens.size()));
    EXPECT_EQ(ArgTokens.count, count);
    EXPECT_EQ(Tokens(count), c.tokens);
    for (int k = 0; k < count; ++k) {
        if (TokenPresent(k)) {
            EXPECT_EQ(ArgTokens.token[k][ArgTokens.length[k]], L'\0');
        }
    }
    EXPECT_EQ(ArgTokens.length[count], 0);
}

constexpr unsigned kFunctions = SPLIT_UPPERCASE | SPLIT_COMMA | SPLIT_WHITESPACE;
constexpr unsigned kNextDow = SPLIT_UPPERCASE | SPLIT_COMMA;
constexpr unsigned kCommand = SPLIT_SWITCHES | SPLIT_WHITESPACE;

INSTANTIATE_TEST_SUITE_P(
    Options, SplitTable,
    testing::Values(
        SplitCase{L"", kFunctions, {}}, SplitCase{L"abc", kFunctions, {L"ABC"}},
        SplitCase{L"\"a,b\",c", kFunctions, {L"A,B", L"C"}},
        SplitCase{L"  x  ", kFunctions, {L"X"}}, SplitCase{L",3", kFunctions, {L"<absent>", L"3"}},
        SplitCase{L"a\"b c\"d e", kFunctions, {L"AB CD", L"E"}},
        SplitCase{L"\" a \"", kFunctions, {L" A"}}, SplitCase{L"Mon Wed", kNextDow, {L"MON WED"}},
        SplitCase{L"Mon Wed", kFunctions, {L"MON", L"WED"}},
        SplitCase{L"3,1,1", kFunctions, {L"3", L"1", L"1"}},
        SplitCase{L"3, 1, 1", kFunctions, {L"3", L"1", L"1"}},
        SplitCase{L"3,,2025", kFunctions, {L"3", L"<absent>", L"2025"}},
        SplitCase{L"3 ,1", kFunctions, {L"3", L"<absent>", L"1"}},
        SplitCase{L"3,", kFunctions, {L"3"}}, SplitCase{L"3,,", kFunctions, {L"3", L"<absent>"}},
        SplitCase{L"\"   \",x", kFunctions, {L"<absent>", L"X"}},
        SplitCase{L"a\tb\r\nc", kFunctions, {L"A", L"B", L"C"}},
        SplitCase{L"\xe9t\xe9", kFunctions, {L"\xe9T\xe9"}},
        SplitCase{L"/3/6 /y", kCommand, {L"/3", L"/6", L"/y"}},
        SplitCase{L"/ab/c", kCommand, {L"/ab", L"/c"}},
        SplitCase{L"//x/y", kCommand, {L"//x", L"/y"}}, SplitCase{L"a/b/c", kCommand, {L"a/b/c"}},
        SplitCase{L"/x:ab://c/d", kCommand, {L"/x:ab://c/d"}},
        // Only a letter before "://" marks a URL; a separator ends the mark.
        SplitCase{L"/x:1://c/d", kCommand, {L"/x:1:", L"//c", L"/d"}},
        SplitCase{L"/H:http://x /3/6", kCommand, {L"/H:http://x", L"/3", L"/6"}},
        SplitCase{L"/H:\"a b/c\"/L", kCommand, {L"/H:a b/c", L"/L"}},
        SplitCase{L"/3, 7", kCommand, {L"/3,", L"7"}}));

TEST(Split, NullTextLeavesStoreAlone) {
    SplitArguments(L"keep", kFunctions);
    EXPECT_EQ(SplitArguments(nullptr, kFunctions), -1);
    EXPECT_EQ(ArgTokens.count, 1);
    EXPECT_EQ(std::wstring(ArgTokens.token[0]), L"KEEP");
}

TEST(Split, LongestTokenFitsAndOneMoreOverflows) {
    ClearReported();
    std::wstring text(MAX_ARG_LEN - 1, L'x');
    EXPECT_EQ(SplitArguments(text.c_str(), kFunctions), 1);
    EXPECT_EQ(ArgTokens.length[0], MAX_ARG_LEN - 1);
    EXPECT_EQ(ReportedText(), L"");

    text += L'y';
    EXPECT_EQ(SplitArguments(text.c_str(), kFunctions), -1);
    EXPECT_EQ(ReportedText(), L"Mavo plugin: Buffer overflow: b = 8191, MAX_ARG_LEN = 8192 \r\n");
    // What was stored before the overflow stays, untrimmed.
    EXPECT_EQ(ArgTokens.length[0], MAX_ARG_LEN - 1);
    EXPECT_EQ(ArgTokens.text[MAX_ARG_LEN - 1], L'\0');
}

TEST(Split, ClosingAtTheLastSlotOverflows) {
    // Each close moves one slot past the terminator; the third close has no room left.
    ClearReported();
    std::wstring text(MAX_ARG_LEN - 3, L'x');
    text += L",,,";
    EXPECT_EQ(SplitArguments(text.c_str(), kFunctions), -1);
    EXPECT_EQ(ReportedText(), L"Mavo plugin: Buffer overflow: b = 8191, MAX_ARG_LEN = 8192 \r\n");
    EXPECT_EQ(ArgTokens.length[0], MAX_ARG_LEN - 3);
}

TEST(Split, TokenCountIsCappedSilently) {
    ClearReported();
    std::wstring text;
    for (int i = 0; i < 1500; ++i) text += L"a,";
    text += L"tail";
    EXPECT_EQ(SplitArguments(text.c_str(), kFunctions), kMaxTokens);
    EXPECT_EQ(ReportedText(), L"");
    EXPECT_EQ(std::wstring(ArgTokens.token[kMaxTokens - 1]), L"A");
}

TEST(Split, ExactlyMaxTokensAllKept) {
    std::wstring text;
    for (int i = 0; i < kMaxTokens; ++i) text += i == 0 ? L"t" : L" t";
    EXPECT_EQ(SplitArguments(text.c_str(), kFunctions), kMaxTokens);
    EXPECT_TRUE(TokenPresent(kMaxTokens - 1));
}

TEST(Split, EachSplitClearsThePrevious) {
    SplitArguments(L"a,b,c,d", kFunctions);
    SplitArguments(L"z", kFunctions);
    EXPECT_EQ(ArgTokens.count, 1);
    EXPECT_FALSE(TokenPresent(1));
    EXPECT_EQ(ArgTokens.token[1], nullptr);
}

} // namespace
