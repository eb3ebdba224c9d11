#include "win32/TovrelApp.h"

#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "win32/TovrelDialogWindow.h"

namespace {

// Lets Windows restart the program after an update or a crash. The argument,
// unique per run, is what restarted programs are told; this one ignores it.
void RegisterForRestart() {
    GUID guid;
    wchar_t guidText[64] = {};
    if (FAILED(::CoCreateGuid(&guid)) || ::StringFromGUID2(guid, guidText, 64) == 0) {
        return;
    }
    const std::wstring argument = std::wstring(L"/RestartByRestartManager:") + guidText;
    ::RegisterApplicationRestart(argument.c_str(), 0);
}

}  // namespace

BOOL CTovrelApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);

    RegisterForRestart();

    TovrelDialogWindow dialog(m_instance);
    dialog.DoModal();
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    CTovrelApp app(instance);
    app.InitInstance();
    return 0;
}
