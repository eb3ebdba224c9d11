#pragma once
// The readings and Simplified forms of GBK's Han characters, in tables that
// the build generates from the Unihan data (tools/make_han_tables.py). A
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
