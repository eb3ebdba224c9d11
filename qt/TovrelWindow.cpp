#include "qt/TovrelWindow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "cheatlist/EmbeddedCheatList.h"
#include "qt/ApplicationIcon.h"
#include "qt/ChineseFont.h"
#include "qt/DialogUnits.h"
#include "qt/GameListModel.h"
#include "qt/GameListView.h"
#include "qt/GbkCodec.h"
#include "dialog/WindowTexts.h"

namespace {

constexpr int kFontPointSize = 9;
constexpr int kGameColumnWidth = 240;

QLabel* CreatePlainLabel(std::string_view text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(GbkToUnicode(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

// No button is a default button: Enter never presses one.
QPushButton* CreatePushButton(std::string_view text, QWidget* parent) {
    auto* button = new QPushButton(GbkToUnicode(text), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

TovrelWindow::TovrelWindow(std::string_view document, MessageSink messageSink)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_messageSink(std::move(messageSink)),
      m_dialog(*this, std::string(document)) {
    if (!m_messageSink) {
        m_messageSink = [this](const QString& text) { ShowWarningBox(this, text); };
    }
    setWindowTitle(GbkToUnicode(window_texts::kCaption));
    setWindowIcon(ApplicationIcon());
    setFont(SimplifiedChineseFont(kFontPointSize));
    CreateControls();
    PlaceControls();
    ConnectEvents();
    CentreOnPrimaryScreen();
    m_editGameName->setFocus();
    m_dialog.OnInitDialog();
}

TovrelWindow::TovrelWindow(MessageSink messageSink) : TovrelWindow(EmbeddedCheatList(), std::move(messageSink)) {}

TovrelWindow::~TovrelWindow() { CloseOnce(); }

// Created in the dialog's tab order; the group box comes last and sits
// beneath the others, as a frame only.
void TovrelWindow::CreateControls() {
    m_labelQuery = CreatePlainLabel(window_texts::kQueryLabel, Qt::AlignHCenter | Qt::AlignTop, this);

    m_editGameName = new QLineEdit(this);
    m_editGameName->setObjectName(QStringLiteral("IDC_GAME_NAME"));

    m_buttonFind = CreatePushButton(window_texts::kFind, this);
    m_buttonFind->setObjectName(QStringLiteral("IDC_FIND"));

    m_listGames = new GameListView(this);
    m_listGames->setObjectName(QStringLiteral("IDC_GAME_LIST"));
    m_gameRows = new GameListModel(m_listGames);
    m_listGames->setModel(m_gameRows);
    m_listGames->horizontalHeader()->resizeSection(0, kGameColumnWidth);

    m_textCheats = new QPlainTextEdit(this);
    m_textCheats->setObjectName(QStringLiteral("IDC_CHEAT_TEXT"));
    m_textCheats->setReadOnly(true);
    m_textCheats->setTabChangesFocus(true);
    m_textCheats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textCheats->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    m_buttonShowAll = CreatePushButton(window_texts::kShowAll, this);
    m_buttonShowAll->setObjectName(QStringLiteral("IDC_SHOW_ALL"));

    m_labelStatus = CreatePlainLabel(window_texts::kLoading, Qt::AlignRight | Qt::AlignTop, this);
    m_labelStatus->setObjectName(QStringLiteral("IDC_STATUS"));

    m_groupGames = new QGroupBox(GbkToUnicode(window_texts::kGameListGroup), this);
    m_groupGames->lower();
}

// The dialog's template, in dialog units of the dialog's font.
void TovrelWindow::PlaceControls() {
    const DialogUnits units(font());
    m_labelQuery->setGeometry(units.Rect(8, 10, 51, 8));
    m_editGameName->setGeometry(units.Rect(60, 8, 99, 14));
    m_buttonFind->setGeometry(units.Rect(170, 7, 48, 17));
    m_listGames->setGeometry(units.Rect(13, 42, 145, 273));
    m_textCheats->setGeometry(units.Rect(169, 42, 300, 273));
    m_buttonShowAll->setGeometry(units.Rect(225, 7, 48, 17));
    m_labelStatus->setGeometry(units.Rect(274, 11, 72, 11));
    m_groupGames->setGeometry(units.Rect(8, 29, 465, 293));
    setFixedSize(units.Size(480, 329));
}

void TovrelWindow::ConnectEvents() {
    connect(m_buttonFind, &QPushButton::clicked, this, [this] { m_dialog.OnBnClickedFind(); });
    connect(m_buttonShowAll, &QPushButton::clicked, this, [this] { m_dialog.OnBnClickedShowAll(); });
    connect(m_listGames, &GameListView::clickedInList, this, [this] { m_dialog.OnNMClickGameList(); });
}

// A window without an owner opens centred on the primary screen, wherever the
// mouse pointer happens to be.
void TovrelWindow::CentreOnPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

// Enter runs Find when the query box has the focus and does nothing anywhere
// else; Escape does nothing. Neither ever ends the dialog.
void TovrelWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == m_editGameName) {
            m_dialog.OnBnClickedFind();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TovrelWindow::done(int result) {
    CloseOnce();
    QDialog::done(result);
}

void TovrelWindow::CloseOnce() {
    if (!m_closed) {
        m_closed = true;
        m_dialog.OnClose();
    }
}

void TovrelWindow::SetGameRows(const std::vector<std::string>& rows) { m_gameRows->SetRows(rows); }

int TovrelWindow::FirstSelectedRow() const { return m_listGames->FirstSelectedRow(); }

std::string TovrelWindow::RowText(int row) const { return m_gameRows->RowBytes(row); }

void TovrelWindow::SetStatusText(std::string_view text) { m_labelStatus->setText(GbkToUnicode(text)); }

std::string TovrelWindow::QueryText() const { return UnicodeToGbk(m_editGameName->text()); }

// Lines end in CR LF; the text box breaks lines at LF alone and would show
// the CR as a second break.
void TovrelWindow::SetDetailText(std::string_view text) {
    QString shown = GbkToUnicode(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_textCheats->setPlainText(shown);
}

void TovrelWindow::ShowMessage(std::string_view text) { m_messageSink(GbkToUnicode(text)); }
