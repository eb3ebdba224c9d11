#pragma once
// What the dialog's behaviour needs of a window. Each front end (the Qt
// window, the Win32 dialog, the terminal) implements it; every text is GBK.
// All calls come from the dialog's one thread, inside an event handler.

#include <string>
#include <string_view>
#include <vector>

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Replaces every row of the game list with `rows`, in this order; row i
    // gets index i. Called once per listing, so a front end can fill in bulk.
    virtual void SetGameRows(const std::vector<std::string>& rows) = 0;
    // The first selected row of the game list, or -1 when none is selected.
    virtual int FirstSelectedRow() const = 0;
    // The exact text of row `row` (an index that FirstSelectedRow returned).
    virtual std::string RowText(int row) const = 0;
    // Replaces the status label's text.
    virtual void SetStatusText(std::string_view text) = 0;
    // The query box's text, exactly as typed.
    virtual std::string QueryText() const = 0;
    // Replaces the detail box's text; the empty text clears it.
    virtual void SetDetailText(std::string_view text) = 0;
    // Shows a modal message with an OK button and a warning icon, captioned
    // with the program's name; returns once the user has closed it.
    virtual void ShowMessage(std::string_view text) = 0;
    // Tells, out of the way of every text above, where the rows come from:
    // called once when the list read is not the built-in one (a user's own
    // TovrelList.txt). The window's texts stay as they are.
    virtual void SetListNote(std::string_view text) = 0;
};
