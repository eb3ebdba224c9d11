#include "cheatlist/HanTables.h"

#include <algorithm>

namespace {
constexpr unsigned kLeadFirst = 0x81;
constexpr unsigned kLeadLast = 0xFE;
constexpr unsigned kTrailFirst = 0x40;
constexpr unsigned kTrailLast = 0xFE;
constexpr unsigned kTrailCount = kTrailLast - kTrailFirst + 1;
}  // namespace

std::span<const std::uint16_t> SyllablesOf(std::uint16_t gbk) {
    const unsigned lead = gbk >> 8;
    const unsigned trail = gbk & 0xFF;
    if (lead < kLeadFirst || lead > kLeadLast || trail < kTrailFirst || trail > kTrailLast) {
        return {};
    }
    const unsigned slot = (lead - kLeadFirst) * kTrailCount + (trail - kTrailFirst);
    const std::uint16_t first = han_tables::kReadingStart[slot];
    const std::uint16_t last = han_tables::kReadingStart[slot + 1];
    return {han_tables::kReadingSyllable + first, han_tables::kReadingSyllable + last};
}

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
