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

}  // namespace
