#pragma once
// The readings, Simplified forms and numbers of GBK's characters, in tables
// that the build generates from the Unicode data (tools/make_han_tables.py). A
// character is named by its two GBK bytes as one number, lead byte first
// (魂 is 0xBBEA), so text is never converted to look one up.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The toneless pinyin spellings of a character as syllable numbers, in the
// order of their spellings (传 gives chuan and zhuan; 绿 lu and lv, ü being
// typed as v); empty for any code that is no Han character of GBK.
// Inline: the loose search asks for every character of every title row.
inline std::span<const std::uint16_t> SyllablesOf(std::uint16_t gbk);

// The spelling of a syllable number that SyllablesOf gave ("dou").
std::string_view SyllableText(std::uint16_t syllable);

// The Simplified form of a Traditional character (鬥 gives 斗); every other
// code comes back as it is.
std::uint16_t SimplifiedOf(std::uint16_t gbk);

// The number from 1 to 10 that a character writes (二, Ⅱ and ⅱ give 2),
// or 0 for any other code. Inline: the loose search asks for every character.
inline int NumberValueOf(std::uint16_t gbk);

// The Han numeral of a number from 1 to 10 (2 gives 二).
std::uint16_t HanNumeralOf(int value);

// The number from 1 to 10 that a word of lower-case Latin letters writes as
// a Roman numeral ("ii" gives 2), or 0 for any other word.
int RomanNumeralValue(std::string_view word);

// The generated data behind these functions.
namespace han_tables {
extern const std::size_t kSyllableCount;
extern const char kSyllableText[];
// Syllable s is spelled by kSyllableText[kSyllableStart[s], kSyllableStart[s + 1]).
extern const std::uint16_t kSyllableStart[];
// Slot i of GBK's two-byte codes ((lead - 0x81) * 191 + trail - 0x40) reads
// kReadingSyllable[kReadingStart[i], kReadingStart[i + 1]).
extern const std::uint16_t kReadingStart[];
extern const std::uint16_t kReadingSyllable[];
// Sorted Traditional codes and, at the same index, their Simplified codes.
extern const std::size_t kTraditionalCount;
extern const std::uint16_t kTraditionalCode[];
extern const std::uint16_t kSimplifiedCode[];
// Sorted codes of the characters that write 1 to 10 and, at the same index, their values.
extern const std::size_t kNumberCount;
extern const std::uint16_t kNumberCode[];
extern const std::uint8_t kNumberValue[];
// Bit c % 64 of word c / 64 is set for each code c of kNumberCode.
extern const std::uint64_t kNumberBits[];
int NumberValueOfListed(std::uint16_t gbk);
// Indexed by value, 1 to 10: its Han numeral, and its Roman numeral in lower-case letters.
extern const std::uint16_t kHanNumeral[];
extern const char* const kRomanNumeral[];
}  // namespace han_tables

inline std::span<const std::uint16_t> SyllablesOf(std::uint16_t gbk) {
    constexpr unsigned kLeadFirst = 0x81, kLeadLast = 0xFE, kTrailFirst = 0x40, kTrailLast = 0xFE;
    const unsigned lead = gbk >> 8;
    const unsigned trail = gbk & 0xFF;
    if (lead < kLeadFirst || lead > kLeadLast || trail < kTrailFirst || trail > kTrailLast) {
        return {};
    }
    const unsigned slot = (lead - kLeadFirst) * (kTrailLast - kTrailFirst + 1) + (trail - kTrailFirst);
    return {han_tables::kReadingSyllable + han_tables::kReadingStart[slot],
            han_tables::kReadingSyllable + han_tables::kReadingStart[slot + 1]};
}

inline int NumberValueOf(std::uint16_t gbk) {
    constexpr unsigned kBitsPerWord = 64;
    if ((han_tables::kNumberBits[gbk / kBitsPerWord] >> (gbk % kBitsPerWord) & 1) == 0) {
        return 0;
    }
    return han_tables::NumberValueOfListed(gbk);
}
