#pragma once
// Resource ids shared by the resource script and the code.

#define IDR_MAINFRAME 128
#define IDD_TOVREL_DIALOG 102
// The embedded cheat list; the code names it IDR_CHEAT_LIST (EmbeddedCheatList.h).
#define IDR_CHEAT_LIST_RESOURCE 132

#define IDC_GAME_NAME 1000
#define IDC_FIND 1001
#define IDC_SHOW_ALL 1002
#define IDC_GAME_LIST 1007
#define IDC_CHEAT_TEXT 1008
#define IDC_STATUS 1009

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
