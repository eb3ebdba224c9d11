#pragma once
// The marker strings of the cheat list, as GBK bytes. Kept as escapes so the
// sources stay ASCII whatever the editor's encoding.

#include <cstddef>
#include <string_view>

namespace markers {

// 【1】 (A1 BE 31 A1 BF): the first line holding it ends the table of contents.
inline constexpr std::string_view kSeparator = "\xA1\xBE\x31\xA1\xBF";
// .《 (2E A1 B6): a table-of-contents line holding it is a title row with a title.
inline constexpr std::string_view kTitleRow = "\x2E\xA1\xB6";
// 《 (A1 B6): after a block's header, the next line holding it as a character
// ends the block.
inline constexpr std::string_view kTitleOpen = "\xA1\xB6";
// A title row's number: three digits and a full stop.
inline constexpr std::size_t kNumberPrefixLength = 4;

}  // namespace markers
