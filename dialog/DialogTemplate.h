#pragma once
// The dialog's controls: their ids, their places in dialog units of the
// dialog's 9-point font, their texts and styles. The Win32 resource script
// builds template 102 from the preprocessor definitions (so the resource
// compiler reads them too); the Qt window builds its widgets from the table.
// The template's styles are written in Win32's terms in the script, and a test
// of the Windows build compares them with the table's.

#define IDD_TOVREL_DIALOG 102

#define IDC_GAME_NAME 1000
#define IDC_FIND 1001
#define IDC_SHOW_ALL 1002
#define IDC_GAME_LIST 1007
#define IDC_CHEAT_TEXT 1008
#define IDC_STATUS 1009
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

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
/* The hidden labels that name the list and the detail box for screen readers
   stand where the controls they name stand. */
#define TOVREL_GAME_LIST_NAME_RECT TOVREL_GAME_LIST_RECT
#define TOVREL_CHEAT_TEXT_NAME_RECT TOVREL_CHEAT_TEXT_RECT

#ifndef RC_INVOKED

#include <string_view>

#include "dialog/DialogTexts.h"

namespace dialog_template {

struct Rect {
    int x, y, width, height;
};

enum class ControlKind { Label, Edit, Button, GroupBox, List };

// What a control is beyond its kind, in the dialog's own terms.
enum Style : unsigned {
    kGroup = 1u << 0,
    kTabStop = 1u << 1,
    kBorder = 1u << 2,
    kCentred = 1u << 3,
    kRightAligned = 1u << 4,
    kLeftAligned = 1u << 5,
    kAutoHorizontalScroll = 1u << 6,
    kMultiLine = 1u << 7,
    kAutoVerticalScroll = 1u << 8,
    kReadOnly = 1u << 9,
    kVerticalScrollBar = 1u << 10,
    kReportView = 1u << 11,
    kSingleSelection = 1u << 12,
    // Never shown: a label that only names the next control for screen readers.
    kHidden = 1u << 13,
};

struct Control {
    ControlKind kind;
    int id;
    std::string_view text;
    Rect rect;
    unsigned styles;
};

inline constexpr int kFontPointSize = TOVREL_FONT_POINTS;
inline constexpr Rect kDialog = {TOVREL_DIALOG_RECT};

inline constexpr Control kQueryLabel = {ControlKind::Label, IDC_STATIC, TOVREL_TEXT_QUERY_LABEL,
                                        {TOVREL_QUERY_LABEL_RECT}, kGroup | kCentred};
inline constexpr Control kGameName = {ControlKind::Edit, IDC_GAME_NAME, "", {TOVREL_GAME_NAME_RECT},
                                      kBorder | kTabStop | kAutoHorizontalScroll};
inline constexpr Control kFind = {ControlKind::Button, IDC_FIND, TOVREL_TEXT_FIND, {TOVREL_FIND_RECT}, kTabStop};
// A screen reader names a control without a text of its own by the label just
// before it in the template: the list by its group's title, the detail box as
// the cheats of the selected game. The Qt window gives the same names.
inline constexpr Control kGameListName = {ControlKind::Label, IDC_STATIC, TOVREL_TEXT_GAME_LIST_GROUP,
                                          {TOVREL_GAME_LIST_NAME_RECT}, kGroup | kHidden};
inline constexpr Control kCheatTextName = {ControlKind::Label, IDC_STATIC, TOVREL_TEXT_CHEAT_TEXT_NAME,
                                           {TOVREL_CHEAT_TEXT_NAME_RECT}, kGroup | kHidden};
inline constexpr Control kGameList = {ControlKind::List, IDC_GAME_LIST, "", {TOVREL_GAME_LIST_RECT},
                                      kBorder | kTabStop | kReportView | kSingleSelection | kLeftAligned};
inline constexpr Control kCheatText = {
    ControlKind::Edit, IDC_CHEAT_TEXT, "", {TOVREL_CHEAT_TEXT_RECT},
    kBorder | kTabStop | kVerticalScrollBar | kMultiLine | kAutoVerticalScroll | kReadOnly};
inline constexpr Control kShowAll = {ControlKind::Button, IDC_SHOW_ALL, TOVREL_TEXT_SHOW_ALL, {TOVREL_SHOW_ALL_RECT},
                                     kTabStop};
inline constexpr Control kStatus = {ControlKind::Label, IDC_STATUS, TOVREL_TEXT_LOADING, {TOVREL_STATUS_RECT},
                                    kGroup | kRightAligned};
inline constexpr Control kGameListGroup = {ControlKind::GroupBox, IDC_STATIC, TOVREL_TEXT_GAME_LIST_GROUP,
                                           {TOVREL_GAME_LIST_GROUP_RECT}, 0};

// Every control, in creation and tab order.
inline constexpr Control kControls[] = {kQueryLabel,    kGameName,  kFind,    kGameListName, kGameList,
                                        kCheatTextName, kCheatText, kShowAll, kStatus,       kGameListGroup};

// The game list's only column, in pixels.
inline constexpr int kGameColumnWidth = 240;

}  // namespace dialog_template

#endif
