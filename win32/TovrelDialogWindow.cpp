#include "win32/TovrelDialogWindow.h"

#include <commctrl.h>

#include <string>

#include "cheatlist/GbkText.h"
#include "dialog/DialogTexts.h"
#include "dialog/ShownRow.h"
#include "win32/resource.h"

TovrelDialogWindow::TovrelDialogWindow(HINSTANCE instance)
    : m_instance(instance),
      // A shared icon from the resources; it is never destroyed.
      m_hIcon(::LoadIconA(instance, MAKEINTRESOURCEA(IDR_MAINFRAME))),
      m_dialog(m_frontEnd) {}

INT_PTR TovrelDialogWindow::DoModal() {
    // Created as a modeless window and run in a message loop of our own,
    // which ends with the dialog: so the keyboard filter sees each message
    // before the dialog manager does. Having no owner, the dialog disables no
    // other window, as a modal dialog without parent would not either.
    m_window = ::CreateDialogParamA(m_instance, MAKEINTRESOURCEA(IDD_TOVREL_DIALOG), nullptr, &DialogProc,
                                    reinterpret_cast<LPARAM>(this));
    if (m_window == nullptr) {
        return -1;
    }
    const HWND list = ::GetDlgItem(m_window, IDC_GAME_LIST);
    MSG msg;
    while (!m_ended && ::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // The list view moves its selection for a key (arrows, Home, End,
        // Page Up/Down) or a typed character within this one dispatch, so
        // the rows before and after tell a keyboard move from a click.
        const bool keyInList = (msg.message == WM_KEYDOWN || msg.message == WM_CHAR) && msg.hwnd == list;
        const int selectedBefore = keyInList ? m_frontEnd.FirstSelectedRow() : -1;
        if (!PreTranslateMessage(msg) && !::IsDialogMessageA(m_window, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (keyInList && !m_ended && m_frontEnd.FirstSelectedRow() != selectedBefore) {
            m_dialog.OnLvnKeySelectGameList();
        }
    }
    // The loop also ends on WM_QUIT or an error of GetMessage: the close
    // step runs whichever way it ended.
    EndModal(IDCANCEL);
    ::DestroyWindow(m_window);
    m_window = nullptr;
    return m_result;
}

INT_PTR CALLBACK TovrelDialogWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        auto* self = reinterpret_cast<TovrelDialogWindow*>(lParam);
        self->m_window = window;
        self->m_frontEnd.Attach(window);
    }
    auto* self = reinterpret_cast<TovrelDialogWindow*>(::GetWindowLongPtrA(window, DWLP_USER));
    return self != nullptr ? self->HandleMessage(message, wParam, lParam) : FALSE;
}

INT_PTR TovrelDialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog();
        case WM_PAINT:
            if (!::IsIconic(m_window)) {
                return FALSE;
            }
            OnPaint();
            return TRUE;
        case WM_QUERYDRAGICON:
            return reinterpret_cast<INT_PTR>(m_hIcon);
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), HIWORD(wParam));
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CLOSE:
            // The close request becomes the Cancel command.
            EndModal(IDCANCEL);
            return TRUE;
        case WM_ENDSESSION:
            // The session ends (logout, shutdown): the process may be ended
            // as soon as this returns, so the close step runs now.
            if (wParam) {
                EndModal(IDCANCEL);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

bool TovrelDialogWindow::PreTranslateMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    DialogKey key = DialogKey::Other;
    if (msg.wParam == VK_RETURN) {
        key = DialogKey::Enter;
    } else if (msg.wParam == VK_ESCAPE) {
        key = DialogKey::Escape;
    }
    const HWND focus = ::GetFocus();
    return m_dialog.PreTranslateMessage(key, ::GetDlgCtrlID(focus) == IDC_GAME_NAME && ::GetParent(focus) == m_window);
}

BOOL TovrelDialogWindow::OnInitDialog() {
    ::SendMessageA(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    ::SendMessageA(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    const HWND list = ::GetDlgItem(m_window, IDC_GAME_LIST);
    const auto extended = ::SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    // The info tip shows a row too long for its column whole (LVN_GETINFOTIP).
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   extended | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    column.cx = dialog_template::kGameColumnWidth;
    std::string title(dialog_texts::kGameNameColumn);
    column.pszText = title.data();
    ::SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));

    m_dialog.OnInitDialog();
    CenterInWorkArea();
    return TRUE;  // the focus goes to the first tab stop, the query box
}

void TovrelDialogWindow::OnPaint() {
    // Minimized: the icon, centred in the client area.
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(m_window, &paint);
    ::SendMessageA(m_window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int iconWidth = ::GetSystemMetrics(SM_CXICON);
    const int iconHeight = ::GetSystemMetrics(SM_CYICON);
    RECT client;
    ::GetClientRect(m_window, &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    ::DrawIcon(dc, x, y, m_hIcon);
    ::EndPaint(m_window, &paint);
}

BOOL TovrelDialogWindow::OnNotify(const NMHDR& header) {
    if (header.idFrom != IDC_GAME_LIST) {
        return FALSE;
    }
    if (header.code == LVN_GETINFOTIPA) {
        ShowRowTip(*reinterpret_cast<NMLVGETINFOTIPA*>(const_cast<NMHDR*>(&header)));
        return TRUE;
    }
    if (header.code != NM_CLICK) {
        return FALSE;
    }
    m_dialog.OnNMClickGameList();
    return TRUE;
}

// The tip holds the row as the list would show it were it wide enough, in
// place of the item text the list put there, within the tip's buffer.
void TovrelDialogWindow::ShowRowTip(NMLVGETINFOTIPA& tip) {
    if (tip.pszText == nullptr || tip.cchTextMax <= 0 || tip.iItem < 0) {
        return;
    }
    const std::string shown = ShownRow(m_frontEnd.RowText(tip.iItem));
    const auto room = static_cast<std::size_t>(tip.cchTextMax - 1);
    std::size_t length = 0;
    while (length < shown.size() && length + GbkCharacterLength(shown, length) <= room) {
        length += GbkCharacterLength(shown, length);
    }
    shown.copy(tip.pszText, length);
    tip.pszText[length] = '\0';
}

BOOL TovrelDialogWindow::OnCommand(int id, int code) {
    if (code != BN_CLICKED) {
        return FALSE;
    }
    switch (id) {
        case IDC_FIND:
            m_dialog.OnBnClickedFind();
            return TRUE;
        case IDC_SHOW_ALL:
            m_dialog.OnBnClickedShowAll();
            return TRUE;
        case IDOK:
        case IDCANCEL:
            // Not from Enter or Escape, which never get here; Ctrl+Break in
            // the detail box sends Cancel.
            EndModal(id);
            return TRUE;
        default:
            return FALSE;
    }
}

void TovrelDialogWindow::EndModal(INT_PTR result) {
    if (m_ended) {
        return;
    }
    m_dialog.OnClose();
    m_ended = true;
    m_result = result;
    // Wakes the loop, which is waiting for the next message.
    ::PostMessageA(m_window, WM_NULL, 0, 0);
}

void TovrelDialogWindow::CenterInWorkArea() {
    RECT workArea;
    RECT window;
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0) || !::GetWindowRect(m_window, &window)) {
        return;
    }
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const int x = workArea.left + (workArea.right - workArea.left - width) / 2;
    const int y = workArea.top + (workArea.bottom - workArea.top - height) / 2;
    ::SetWindowPos(m_window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
