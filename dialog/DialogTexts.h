#pragma once
// Every text the user sees, as GBK bytes: the window's labels, caption and
// column heading, the status text and the three messages of the lookup.
// The Win32 resource script includes this file, so its dialog template takes
// the very same bytes: the texts it shows are written as preprocessor strings
// (escapes, so the sources stay ASCII whatever the editor's encoding).

#define TOVREL_TEXT_CAPTION "Tovrel"
/* 输入游戏名： */
#define TOVREL_TEXT_QUERY_LABEL "\xCA\xE4\xC8\xEB\xD3\xCE\xCF\xB7\xC3\xFB\xA3\xBA"
/* 查找 */
#define TOVREL_TEXT_FIND "\xB2\xE9\xD5\xD2"
/* 显示全部 */
#define TOVREL_TEXT_SHOW_ALL "\xCF\xD4\xCA\xBE\xC8\xAB\xB2\xBF"
/* 加载中... */
#define TOVREL_TEXT_LOADING "\xBC\xD3\xD4\xD8\xD6\xD0..."
/* 游戏列表 */
#define TOVREL_TEXT_GAME_LIST_GROUP "\xD3\xCE\xCF\xB7\xC1\xD0\xB1\xED"
/* 所选游戏的秘技: what a screen reader calls the detail box, which has no
   label of its own on screen. */
#define TOVREL_TEXT_CHEAT_TEXT_NAME "\xCB\xF9\xD1\xA1\xD3\xCE\xCF\xB7\xB5\xC4\xC3\xD8\xBC\xBC"

#ifndef RC_INVOKED

#include <cstddef>
#include <string>
#include <string_view>

namespace dialog_texts {

inline constexpr std::string_view kCaption = TOVREL_TEXT_CAPTION;
inline constexpr std::string_view kQueryLabel = TOVREL_TEXT_QUERY_LABEL;
inline constexpr std::string_view kFind = TOVREL_TEXT_FIND;
inline constexpr std::string_view kShowAll = TOVREL_TEXT_SHOW_ALL;
inline constexpr std::string_view kLoading = TOVREL_TEXT_LOADING;
inline constexpr std::string_view kGameListGroup = TOVREL_TEXT_GAME_LIST_GROUP;
// 游戏名称: the heading of the game list's only column.
inline constexpr std::string_view kGameNameColumn = "\xD3\xCE\xCF\xB7\xC3\xFB\xB3\xC6";

// 请选中一条记录: a click in the list that left no row selected.
inline constexpr std::string_view kSelectARow = "\xC7\xEB\xD1\xA1\xD6\xD0\xD2\xBB\xCC\xF5\xBC\xC7\xC2\xBC";
// 名字不存在: a row without a title.
inline constexpr std::string_view kNoName = "\xC3\xFB\xD7\xD6\xB2\xBB\xB4\xE6\xD4\xDA";
// 查找失败: a block too long to show whole.
inline constexpr std::string_view kLookupFailed = "\xB2\xE9\xD5\xD2\xCA\xA7\xB0\xDC";

// 读取的是本目录中的 TovrelList.txt，不是内置的秘技列表: the rows come from a
// list in the current directory, not from the one the program carries.
inline constexpr std::string_view kReadingAnotherList =
    "\xB6\xC1\xC8\xA1\xB5\xC4\xCA\xC7\xB1\xBE\xC4\xBF\xC2\xBC\xD6\xD0\xB5\xC4 TovrelList.txt"
    "\xA3\xAC\xB2\xBB\xCA\xC7\xC4\xDA\xD6\xC3\xB5\xC4\xC3\xD8\xBC\xBC\xC1\xD0\xB1\xED";

// The status label's text for `count` rows: 共找到 %d 项结果.
std::string StatusText(std::size_t count);

}  // namespace dialog_texts

#endif
