#pragma once
// The dialog's control layout in dialog units of its 9-point font, its
// control ids and its fixed sizes. The Win32 resource script builds template
// 102 from these definitions; the Qt window places its widgets by them.
// Written as preprocessor definitions so the resource compiler reads them too.

#define IDD_TOVREL_DIALOG 102

#define IDC_GAME_NAME 1000
#define IDC_FIND 1001
#define IDC_SHOW_ALL 1002
#define IDC_GAME_LIST 1007
#define IDC_CHEAT_TEXT 1008
#define IDC_STATUS 1009

#define TOVREL_FONT_POINTS 9
/* x, y, width, height */
#define TOVREL_DIALOG_RECT 0, 0, 480, 329
#define TOVREL_QUERY_LABEL_RECT 8, 10, 51, 8
#define TOVREL_GAME_NAME_RECT 60, 8, 99, 14
#define TOVREL_FIND_RECT 170, 7, 48, 17
#define TOVREL_GAME_LIST_RECT 13, 42, 145, 273
#define TOVREL_CHEAT_TEXT_RECT 169, 42, 300, 273
#define TOVREL_SHOW_ALL_RECT 225, 7, 48, 17
#define TOVREL_STATUS_RECT 274, 11, 72, 11
#define TOVREL_GAME_LIST_GROUP_RECT 8, 29, 465, 293

#ifndef RC_INVOKED

namespace dialog_template {

struct Rect {
    int x, y, width, height;
};

inline constexpr int kFontPointSize = TOVREL_FONT_POINTS;
inline constexpr Rect kDialog = {TOVREL_DIALOG_RECT};
inline constexpr Rect kQueryLabel = {TOVREL_QUERY_LABEL_RECT};
inline constexpr Rect kGameName = {TOVREL_GAME_NAME_RECT};
inline constexpr Rect kFind = {TOVREL_FIND_RECT};
inline constexpr Rect kGameList = {TOVREL_GAME_LIST_RECT};
inline constexpr Rect kCheatText = {TOVREL_CHEAT_TEXT_RECT};
inline constexpr Rect kShowAll = {TOVREL_SHOW_ALL_RECT};
inline constexpr Rect kStatus = {TOVREL_STATUS_RECT};
inline constexpr Rect kGameListGroup = {TOVREL_GAME_LIST_GROUP_RECT};
// The game list's only column, in pixels.
inline constexpr int kGameColumnWidth = 240;

}  // namespace dialog_template

#endif
