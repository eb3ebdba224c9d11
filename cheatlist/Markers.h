#pragma once
// The fixed strings of the cheat list and of the dialog, as GBK bytes.
// Kept as escapes so the sources stay ASCII whatever the editor's encoding.

#include <string_view>

namespace markers {

// 【1】: the first line holding it ends the table of contents.
inline constexpr std::string_view kSeparator = "\xA1\xBE\x31\xA1\xBF";
// .《 : a table-of-contents line holding it is a title row with a title.
inline constexpr std::string_view kTitleRow = "\x2E\xA1\xB6";
// 《 : a later line holding it ends a cheat block.
inline constexpr std::string_view kTitleOpen = "\xA1\xB6";
// A title row's number: three digits and a full stop.
inline constexpr std::size_t kNumberPrefixLength = 4;

}  // namespace markers

namespace texts {

// 共找到 %d 项结果
inline constexpr std::string_view kStatusBefore = "\xB9\xB2\xD5\xD2\xB5\xBD ";
inline constexpr std::string_view kStatusAfter = " \xCF\xEE\xBD\xE1\xB9\xFB";
// 请选中一条记录
inline constexpr std::string_view kSelectARow = "\xC7\xEB\xD1\xA1\xD6\xD0\xD2\xBB\xCC\xF5\xBC\xC7\xC2\xBC";
// 名字不存在
inline constexpr std::string_view kNoName = "\xC3\xFB\xD7\xD6\xB2\xBB\xB4\xE6\xD4\xDA";
// 查找失败
inline constexpr std::string_view kLookupFailed = "\xB2\xE9\xD5\xD2\xCA\xA7\xB0\xDC";

}  // namespace texts
