#include "cheatlist/GbkText.h"

#include <gtest/gtest.h>

namespace {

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
};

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
