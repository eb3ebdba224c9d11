#pragma once
// The main dialog as a Win32 window: dialog template 102 in a modal loop of
// its own, its messages converted and forwarded to CTovrelDlg.

#include <windows.h>

#include <commctrl.h>

#include "dialog/TovrelDlg.h"
#include "win32/Win32FrontEnd.h"

class TovrelDialogWindow {
public:
    explicit TovrelDialogWindow(HINSTANCE instance);
    TovrelDialogWindow(const TovrelDialogWindow&) = delete;
    TovrelDialogWindow& operator=(const TovrelDialogWindow&) = delete;

    // Shows the dialog and returns once it has ended: IDOK or IDCANCEL, or
    // -1 when it could not be created.
    INT_PTR DoModal();

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Hands each key press to the dialog's keyboard filter before the dialog
    // manager sees it; true when the message is used up.
    bool PreTranslateMessage(const MSG& msg);
    BOOL OnInitDialog();
    void OnPaint();
    BOOL OnNotify(const NMHDR& header);
    void ShowRowTip(NMLVGETINFOTIPA& tip);
    BOOL OnCommand(int id, int code);
    // Every way the dialog ends: the working copy is removed first.
    void EndModal(INT_PTR result);
    void CenterInWorkArea();

    HINSTANCE m_instance;
    HWND m_window = nullptr;
    HICON m_hIcon;
    Win32FrontEnd m_frontEnd;
    CTovrelDlg m_dialog;
    bool m_ended = false;
    INT_PTR m_result = -1;
};
