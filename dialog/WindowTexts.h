#pragma once
// The dialog window's own texts, shared by the front ends, as GBK bytes like
// every other text of the program.
// Kept as escapes so the sources stay ASCII whatever the editor's encoding.

#include <string_view>

namespace window_texts {

inline constexpr std::string_view kCaption = "Tovrel";
// 输入游戏名：
inline constexpr std::string_view kQueryLabel = "\xCA\xE4\xC8\xEB\xD3\xCE\xCF\xB7\xC3\xFB\xA3\xBA";
// 查找
inline constexpr std::string_view kFind = "\xB2\xE9\xD5\xD2";
// 显示全部
inline constexpr std::string_view kShowAll = "\xCF\xD4\xCA\xBE\xC8\xAB\xB2\xBF";
// 加载中...
inline constexpr std::string_view kLoading = "\xBC\xD3\xD4\xD8\xD6\xD0...";
// 游戏列表
inline constexpr std::string_view kGameListGroup = "\xD3\xCE\xCF\xB7\xC1\xD0\xB1\xED";
// 游戏名称
inline constexpr std::string_view kGameNameColumn = "\xD3\xCE\xCF\xB7\xC3\xFB\xB3\xC6";

}  // namespace window_texts
