#pragma once
// The FrontEnd operations carried out on the dialog's controls through the
// ANSI window functions: the GBK bytes go in and come out unchanged.

#include <windows.h>

#include "dialog/FrontEnd.h"

class Win32FrontEnd : public FrontEnd {
public:
    // `dialog` is set once the dialog window exists, before the first call.
    void Attach(HWND dialog) { m_dialog = dialog; }

    void SetGameRows(const std::vector<std::string>& rows) override;
    int FirstSelectedRow() const override;
    std::string RowText(int row) const override;
    void SetStatusText(std::string_view text) override;
    std::string QueryText() const override;
    void SetDetailText(std::string_view text) override;
    void ShowMessage(std::string_view text) override;
    // A tooltip over the status text, whose own text stays as it is.
    void SetListNote(std::string_view text) override;

private:
    HWND Control(int id) const { return ::GetDlgItem(m_dialog, id); }

    HWND m_dialog = nullptr;
    HWND m_listNoteTip = nullptr;
};
