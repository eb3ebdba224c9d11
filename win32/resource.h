#pragma once
// Resource ids of Tovrel.exe beyond the dialog's own (dialog/DialogTemplate.h).

#include "dialog/DialogTemplate.h"

#define IDR_MAINFRAME 128
// The embedded cheat list; the code names it IDR_CHEAT_LIST (EmbeddedCheatList.h).
#define IDR_CHEAT_LIST_RESOURCE 132
