// The tables that the build makes from the Unihan data, checked on characters
// whose readings and Simplified forms every dictionary agrees on.

#include "cheatlist/HanTables.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Spellings(std::uint16_t gbk) {
    std::vector<std::string> spellings;
    for (const std::uint16_t syllable : SyllablesOf(gbk)) {
        spellings.emplace_back(SyllableText(syllable));
    }
    return spellings;
}

TEST(HanTables, ReadingsWithoutTones) {
    const struct {
        const char* character;
        std::uint16_t gbk;
        std::vector<std::string> spellings;
    } cases[] = {
        {"dou, and not the great dictionary's old zhu", 0xB6B7 /* 斗 */, {"dou"}},
        {"a reading that only the modern dictionaries give (zhuan)", 0xB4AB /* 传 */, {"chuan", "zhuan"}},
        {"three readings", 0xD0D0 /* 行 */, {"hang", "heng", "xing"}},
        {"u with diaeresis typed as v, and as u", 0xC2CC /* 绿 */, {"lu", "lv"}},
        {"a Traditional character has its own reading", 0xF459 /* 鬥 */, {"dou"}},
        {"a sign has none", 0xA1B6 /* 《 */, {}},
        {"a full-width letter has none", 0xA3C1 /* Ａ */, {}},
        {"an ASCII byte has none", 'a', {}},
        {"a code beyond GBK has none", 0xFFFF, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spellings(c.gbk), c.spellings) << c.character;
    }
}

TEST(HanTables, SimplifiedForms) {
    const struct {
        const char* character;
        std::uint16_t gbk;
        std::uint16_t simplified;
    } cases[] = {
        {"鬥 becomes 斗", 0xF459, 0xB6B7},
        {"羅 becomes 罗", 0xC15F, 0xC2DE},
        {"飛 becomes 飞", 0xEF77, 0xB7C9},
        {"a Simplified character stays", 0xBBEA /* 魂 */, 0xBBEA},
        {"a character that is its own Simplified form too stays", 0xC7AC /* 乾 */, 0xC7AC},
        {"a sign stays", 0xA1B6 /* 《 */, 0xA1B6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SimplifiedOf(c.gbk), c.simplified) << c.character;
    }
}

// Each number from 1 to 10 in the forms the loose search folds into one.
TEST(HanTables, NumbersFromOneToTen) {
    const struct {
        const char* character;
        std::uint16_t gbk;
        int value;
    } characters[] = {
        {"Han numeral 二", 0xB6FE, 2},
        {"Han numeral 十", 0xCAAE, 10},
        {"Roman numeral Ⅱ", 0xA2F2, 2},
        {"Roman numeral Ⅹ", 0xA2FA, 10},
        {"small Roman numeral ⅱ", 0xA2A2, 2},
        {"Ⅺ is above ten", 0xA2FB, 0},
        {"百 is above ten", 0xB0D9, 0},
        {"a full-width digit is folded as a digit, not here", 0xA3B2, 0},
        {"a character that writes no number", 0xBBEA /* 魂 */, 0},
    };
    for (const auto& c : characters) {
        EXPECT_EQ(NumberValueOf(c.gbk), c.value) << c.character;
    }

    EXPECT_EQ(HanNumeralOf(1), 0xD2BB) << "一";
    EXPECT_EQ(HanNumeralOf(2), 0xB6FE) << "二";
    EXPECT_EQ(HanNumeralOf(10), 0xCAAE) << "十";
    EXPECT_EQ(HanNumeralOf(0), 0) << "no numeral below one";
    EXPECT_EQ(HanNumeralOf(11), 0) << "no numeral above ten";

    const struct {
        const char* word;
        int value;
    } words[] = {
        {"i", 1}, {"ii", 2}, {"iv", 4}, {"v", 5}, {"viii", 8}, {"ix", 9}, {"x", 10},
        {"iiii", 0}, {"xi", 0}, {"vx", 0}, {"II", 0}, {"", 0},
    };
    for (const auto& c : words) {
        EXPECT_EQ(RomanNumeralValue(c.word), c.value) << c.word;
    }
}

}  // namespace
