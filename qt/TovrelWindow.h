#pragma once
// The program's window: the Qt dialog that carries out the FrontEnd
// operations for CTovrelDlg and forwards the user's events to it. It converts
// between GBK and Unicode at its controls and does nothing else of its own.

#include <string>
#include <string_view>

#include <QDialog>

#include "dialog/FrontEnd.h"
#include "dialog/TovrelDlg.h"
#include "qt/MessageSink.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class GameListModel;
class GameListView;

class TovrelWindow final : public QDialog, public FrontEnd {
    Q_OBJECT

public:
    // `document` is the cheat list that the working copy is written from;
    // messages go to `messageSink`, or to a warning box when it is empty.
    // The list is filled before the constructor returns.
    explicit TovrelWindow(std::string_view document, MessageSink messageSink = {});
    // Uses the cheat list embedded in the executable.
    explicit TovrelWindow(MessageSink messageSink = {});
    ~TovrelWindow() override;

    // Every way the dialog ends (close button, Alt+F4, the window menu, a
    // program's accept or reject) passes here.
    void done(int result) override;
    // The dialog's close step, run once however often the dialog ends. It
    // needs nothing of the display, so it may run after the display is gone.
    void RunCloseStep();

    void SetGameRows(const std::vector<std::string>& rows) override;
    int FirstSelectedRow() const override;
    std::string RowText(int row) const override;
    void SetStatusText(std::string_view text) override;
    std::string QueryText() const override;
    void SetDetailText(std::string_view text) override;
    void ShowMessage(std::string_view text) override;
    void SetListNote(std::string_view text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void PlaceControls();
    void ConnectEvents();
    void CentreOnPrimaryScreen();

    MessageSink m_messageSink;
    CTovrelDlg m_dialog;
    bool m_closed = false;

    QLabel* m_labelQuery = nullptr;
    QLineEdit* m_editGameName = nullptr;
    QPushButton* m_buttonFind = nullptr;
    GameListView* m_listGames = nullptr;
    GameListModel* m_gameRows = nullptr;
    QPlainTextEdit* m_textCheats = nullptr;
    QPushButton* m_buttonShowAll = nullptr;
    QLabel* m_labelStatus = nullptr;
    QGroupBox* m_groupGames = nullptr;
};
