#include "win32/Win32FrontEnd.h"

#include <commctrl.h>

#include "dialog/MessageCaption.h"
#include "win32/resource.h"

namespace {

std::string ExecutablePath() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

void Win32FrontEnd::SetGameRows(const std::vector<std::string>& rows) {
    const HWND list = Control(IDC_GAME_LIST);
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(rows[i].c_str());
        ::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

int Win32FrontEnd::FirstSelectedRow() const {
    return static_cast<int>(::SendMessageA(Control(IDC_GAME_LIST), LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                           MAKELPARAM(LVNI_SELECTED, 0)));
}

std::string Win32FrontEnd::RowText(int row) const {
    // The list reports how much it copied, not how long the text is: grow
    // the buffer until the text fits with room to spare.
    for (std::size_t size = 256;; size *= 2) {
        std::string text(size, '\0');
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(size);
        const auto copied = static_cast<std::size_t>(
            ::SendMessageA(Control(IDC_GAME_LIST), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (copied + 1 < size) {
            text.resize(copied);
            return text;
        }
    }
}

void Win32FrontEnd::SetStatusText(std::string_view text) {
    ::SetWindowTextA(Control(IDC_STATUS), std::string(text).c_str());
}

std::string Win32FrontEnd::QueryText() const { return WindowText(Control(IDC_GAME_NAME)); }

void Win32FrontEnd::SetDetailText(std::string_view text) {
    ::SetWindowTextA(Control(IDC_CHEAT_TEXT), std::string(text).c_str());
}

void Win32FrontEnd::ShowMessage(std::string_view text) {
    ::MessageBoxA(m_dialog, std::string(text).c_str(), MessageCaption(ExecutablePath()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void Win32FrontEnd::SetListNote(std::string_view text) {
    if (m_listNoteTip == nullptr) {
        // Owned by the dialog, so it goes with it.
        m_listNoteTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_dialog, nullptr,
                                          ::GetModuleHandleA(nullptr), nullptr);
        if (m_listNoteTip == nullptr) {
            return;
        }
    }
    // The status text takes no mouse input of its own, so the tip watches
    // the dialog over the status text's rectangle.
    RECT status;
    ::GetWindowRect(Control(IDC_STATUS), &status);
    ::MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&status), 2);
    std::string note(text);
    TTTOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = m_dialog;
    tool.uId = IDC_STATUS;
    tool.rect = status;
    tool.lpszText = note.data();
    ::SendMessageA(m_listNoteTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageA(m_listNoteTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}
