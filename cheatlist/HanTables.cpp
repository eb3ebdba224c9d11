#include "cheatlist/HanTables.h"

#include <algorithm>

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
