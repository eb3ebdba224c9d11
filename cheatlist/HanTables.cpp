#include "cheatlist/HanTables.h"

#include <algorithm>

namespace {
constexpr int kHighestNumber = 10;
}  // namespace

std::string_view SyllableText(std::uint16_t syllable) {
    if (syllable >= han_tables::kSyllableCount) {
        return {};
    }
    const std::uint16_t first = han_tables::kSyllableStart[syllable];
    return {han_tables::kSyllableText + first,
            static_cast<std::size_t>(han_tables::kSyllableStart[syllable + 1] - first)};
}

std::uint16_t SimplifiedOf(std::uint16_t gbk) {
    const std::uint16_t* end = han_tables::kTraditionalCode + han_tables::kTraditionalCount;
    const std::uint16_t* found = std::lower_bound(han_tables::kTraditionalCode, end, gbk);
    if (found == end || *found != gbk) {
        return gbk;
    }
    return han_tables::kSimplifiedCode[found - han_tables::kTraditionalCode];
}

int han_tables::NumberValueOfListed(std::uint16_t gbk) {
    const std::uint16_t* end = han_tables::kNumberCode + han_tables::kNumberCount;
    const std::uint16_t* found = std::lower_bound(han_tables::kNumberCode, end, gbk);
    if (found == end || *found != gbk) {
        return 0;
    }
    return han_tables::kNumberValue[found - han_tables::kNumberCode];
}

std::uint16_t HanNumeralOf(int value) {
    return value >= 1 && value <= kHighestNumber ? han_tables::kHanNumeral[value] : 0;
}

int RomanNumeralValue(std::string_view word) {
    for (int value = 1; value <= kHighestNumber; ++value) {
        if (word == han_tables::kRomanNumeral[value]) {
            return value;
        }
    }
    return 0;
}
