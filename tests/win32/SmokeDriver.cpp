// Drives a running Tovrel.exe from outside, for the smoke test: finds its
// dialog, sets and reads control texts (GBK, printed as hex) and sends the
// messages a user's actions would. Each call does one thing and exits.

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/DialogTemplate.h"

namespace {

constexpr int kQueryBox = IDC_GAME_NAME;
constexpr int kGameList = IDC_GAME_LIST;

// The main dialog: titled "Tovrel" and holding the game list (a message box
// shares the title, not the list).
HWND FindDialog() {
    HWND window = nullptr;
    while ((window = ::FindWindowExA(nullptr, window, "#32770", "Tovrel")) != nullptr) {
        if (::GetDlgItem(window, kGameList) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

std::string FromHex(const char* hex) {
    std::string bytes;
    for (std::size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex + i, 2), nullptr, 16));
    }
    return bytes;
}

void PrintHex(const std::string& bytes) {
    for (unsigned char byte : bytes) {
        std::printf("%02X", byte);
    }
    std::printf("\n");
}

std::string ControlText(HWND control) {
    const auto length = ::SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const auto copied = ::SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: SmokeDriver find | set-query HEX | enter-in-query | text ID | label ID | selected | rows |"
                 " first-row-point | info-tips | close | end-session | quit-loop\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const HWND dialog = FindDialog();
    if (dialog == nullptr) {
        std::fprintf(stderr, "no Tovrel dialog\n");
        return 1;
    }
    const std::string command = argv[1];
    if (command == "find") {
        return 0;
    }
    if (command == "set-query" && argc == 3) {
        const std::string text = FromHex(argv[2]);
        ::SendMessageA(::GetDlgItem(dialog, kQueryBox), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return 0;
    }
    if (command == "enter-in-query") {
        // Posted, as the keyboard would, so it passes the program's own loop.
        const HWND query = ::GetDlgItem(dialog, kQueryBox);
        ::PostMessageA(query, WM_KEYDOWN, VK_RETURN, 1);
        ::PostMessageA(query, WM_KEYUP, VK_RETURN, 0xC0000001);
        return 0;
    }
    if (command == "text" && argc == 3) {
        PrintHex(ControlText(::GetDlgItem(dialog, std::atoi(argv[2]))));
        return 0;
    }
    if (command == "label" && argc == 3) {
        // The window just before the control, whose text a screen reader
        // takes as the control's name.
        PrintHex(ControlText(::GetWindow(::GetDlgItem(dialog, std::atoi(argv[2])), GW_HWNDPREV)));
        return 0;
    }
    if (command == "selected") {
        std::printf("%d\n", static_cast<int>(::SendMessageA(::GetDlgItem(dialog, kGameList), LVM_GETNEXTITEM,
                                                            static_cast<WPARAM>(-1), MAKELPARAM(LVNI_SELECTED, 0))));
        return 0;
    }
    if (command == "rows") {
        std::printf("%d\n", static_cast<int>(::SendMessageA(::GetDlgItem(dialog, kGameList), LVM_GETITEMCOUNT, 0, 0)));
        return 0;
    }
    if (command == "first-row-point") {
        // Screen coordinates inside the first row: just below the header.
        const HWND list = ::GetDlgItem(dialog, kGameList);
        const HWND header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
        RECT rect;
        ::GetWindowRect(header, &rect);
        std::printf("%ld %ld\n", rect.left + 40, rect.bottom + 6);
        return 0;
    }
    if (command == "info-tips") {
        // Whether the list shows a tip for a row that its column cuts.
        const auto styles = ::SendMessageA(::GetDlgItem(dialog, kGameList), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
        std::printf("%s\n", (styles & LVS_EX_INFOTIP) != 0 ? "on" : "off");
        return 0;
    }
    if (command == "close") {
        ::PostMessageA(dialog, WM_CLOSE, 0, 0);
        return 0;
    }
    if (command == "end-session") {
        // What Windows sends at logout: the question, then the answer that
        // the session ends; the program may be ended once the second returns.
        DWORD_PTR answer = 0;
        ::SendMessageTimeoutA(dialog, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &answer);
        ::SendMessageTimeoutA(dialog, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &answer);
        return 0;
    }
    if (command == "quit-loop") {
        // WM_QUIT ends the program's message loop without any window message.
        ::PostThreadMessageA(::GetWindowThreadProcessId(dialog, nullptr), WM_QUIT, 0, 0);
        return 0;
    }
    return Usage();
}
