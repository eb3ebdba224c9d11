#include "cheatlist/GbkText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Each bound of the lead and trail byte ranges, from both sides: moving any
// of them by one fails one of these rows.
TEST(GbkCharacterLength, LeadAndTrailByteBounds) {
    const struct {
        const char* name;
        std::string_view text;
        std::size_t expected;
    } cases[] = {
        {"0x80 is no lead byte", "\x80\x80", 1},
        {"0x81 is the first lead byte", "\x81\x80", 2},
        {"0xFE is the last lead byte", "\xFE\x80", 2},
        {"0xFF is no lead byte", "\xFF\x80", 1},
        {"0x3F is no trail byte", "\x81\x3F", 1},
        {"0x40 is the first trail byte", "\x81\x40", 2},
        {"0x7E is a trail byte", "\x81\x7E", 2},
        {"0x7F is no trail byte", "\x81\x7F", 1},
        {"0x80 is a trail byte", "\x81\x80", 2},
        {"0xFE is the last trail byte", "\x81\xFE", 2},
        {"0xFF is no trail byte", "\x81\xFF", 1},
        {"lead byte at the end", "\x81", 1},
        {"ascii", "A\x40", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GbkCharacterLength(c.text, 0), c.expected) << c.name;
    }
    EXPECT_EQ(GbkCharacterLength("A\xB1\xA1", 1), 2u) << "a character in the middle of a text";
}

// The pieces a decoder gets: "R:" a run of whole characters, "S:" a stray byte.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    SplitGbkText(
        text, [&](std::string_view run) { pieces.push_back("R:" + std::string(run)); },
        [&](char stray) { pieces.push_back("S:" + std::string(1, stray)); });
    return pieces;
}

TEST(SplitGbkText, RunsOfWholeCharactersAndStrayBytes) {
    using Pieces_ = std::vector<std::string>;
    const struct {
        const char* name;
        std::string_view text;
        Pieces_ expected;
    } cases[] = {
        {"empty text", "", {}},
        {"well-formed text is one run", "001.\xBB\xEA\xA6\xBD", {"R:001.\xBB\xEA\xA6\xBD"}},
        {"lead byte before a digit is stray, as no four-byte code is read", "\x81\x30\x81\x30",
         {"S:\x81", "R:0", "S:\x81", "R:0"}},
        {"0x80 and 0xFF are stray", "A\x80" "B\xFF", {"R:A", "S:\x80", "R:B", "S:\xFF"}},
        {"lead byte at the end is stray", "\xBB\xEA\xB1", {"R:\xBB\xEA", "S:\xB1"}},
        {"stray bytes in a row", "\xFF\xFF", {"S:\xFF", "S:\xFF"}},
        {"lead byte takes an ascii trail", "\x81" "A", {"R:\x81" "A"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pieces(c.text), c.expected) << c.name;
    }
}

struct ContainsCase {
    const char* name;
    std::string_view text;
    std::string_view needle;
    bool expected;
};

// GBK: 《 A1 B6, 选定 D1 A1 B6 A8, 斗 B6 B7, 《方 A1 B6 B7 BD, 魂 BB EA.
const ContainsCase kCases[] = {
    {"empty needle is everywhere", "", "", true},
    {"empty needle in text", "abc", "", true},
    {"ascii at start", "abc", "ab", true},
    {"ascii at end", "abc", "bc", true},
    {"needle longer than text", "ab", "abc", false},
    {"two-byte character found", "x\xA1\xB6y", "\xA1\xB6", true},
    {"open bracket not inside xuan-ding", "\xD1\xA1\xB6\xA8", "\xA1\xB6", false},
    {"dou not across open bracket and fang", "\xA1\xB6\xB7\xBD", "\xB6\xB7", false},
    {"dou found on its own", "\xBB\xEA\xB6\xB7", "\xB6\xB7", true},
    {"at-sign not as a trail byte", "\x81\x40", "@", false},
    {"bracket not as a trail byte", "\x81\x5B", "[", false},
    {"ascii after two-byte character", "\x81\x40@", "@", true},
    {"lead byte before a non-trail byte is its own character", "\x81 a", " a", true},
    {"ascii letter after a lead byte is its trail byte", "\x81" "a@", "a@", false},
    {"0x7F is no trail byte", "\x81\x7F", "\x7F", true},
    {"0xFF is no lead byte", "\xFF\x40", "\x40", true},
    {"lone lead byte at the end", "a\xB6", "\xB6", true},
    {"unassigned code A6 BD matched whole", "\xB1\xE0\xA6\xBD\xC2\xEB", "\xA6\xBD\xC2\xEB", true},
    {"separator after full-width text", "\xA1\xBE\x31\xA1\xBF\xA1\xB6", "\xA1\xBE\x31\xA1\xBF", true},
    {"lone lead byte is not the first half of hun", "\xBB\xEA", "\xBB", false},
    {"needle ending in a lead byte stops inside no character", "a\xBB\xEA", "a\xBB", false},
    {"lead byte before a blank stands alone", "\xBB a", "\xBB", true},
    {"lead byte before 0x7F stands alone", "\xBB\x7F", "\xBB", true},
    {"second candidate after a false one", "\xB0\xA1;\xA1\xB0", "\xA1\xB0", true},
};

// Long runs of two-byte characters: the boundary before a candidate is found by
// stepping from the run's start, wherever the run begins.
TEST(ContainsGbk, BoundariesAcrossLongRunsOfCharacters) {
    std::string run;
    for (int i = 0; i < 500; ++i) {
        run += "\xB0\xA1";  // 啊
    }
    EXPECT_FALSE(ContainsGbk(run, "\xA1\xB0")) << "only across two characters";
    EXPECT_TRUE(ContainsGbk("\x81" + run, "\xA1\xB0")) << "81 B0 is a character, so A1 B0 are too";
    EXPECT_FALSE(ContainsGbk("x;" + run + "\xB0", "\xA1\xB0"));
    EXPECT_TRUE(ContainsGbk("x;" + run + ";\xA1\xB0", "\xA1\xB0"));
    const GbkFinder finder("\xA1\xB0");
    EXPECT_FALSE(finder.FoundIn(run));
    EXPECT_TRUE(finder.FoundIn("\x81" + run)) << "a finder keeps nothing from one text to the next";
}

class ContainsGbkTest : public testing::TestWithParam<ContainsCase> {};

TEST_P(ContainsGbkTest, StepsByCharacter) {
    const ContainsCase& c = GetParam();
    EXPECT_EQ(ContainsGbk(c.text, c.needle), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainsGbkTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ContainsCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
