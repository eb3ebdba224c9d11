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
#include "dialog/DialogTemplate.h"
#include "dialog/DialogTexts.h"
#include "dialog/LineEnds.h"

namespace {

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
    setWindowTitle(GbkToUnicode(dialog_texts::kCaption));
    setWindowIcon(ApplicationIcon());
    setFont(SimplifiedChineseFont(dialog_template::kFontPointSize));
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
    m_labelQuery = CreatePlainLabel(dialog_texts::kQueryLabel, Qt::AlignHCenter | Qt::AlignTop, this);

    m_editGameName = new QLineEdit(this);
    m_editGameName->setObjectName(QStringLiteral("IDC_GAME_NAME"));

    m_buttonFind = CreatePushButton(dialog_texts::kFind, this);
    m_buttonFind->setObjectName(QStringLiteral("IDC_FIND"));

    m_listGames = new GameListView(this);
    m_listGames->setObjectName(QStringLiteral("IDC_GAME_LIST"));
    m_gameRows = new GameListModel(m_listGames);
    m_listGames->setModel(m_gameRows);
    m_listGames->horizontalHeader()->resizeSection(0, dialog_template::kGameColumnWidth);

    m_textCheats = new QPlainTextEdit(this);
    m_textCheats->setObjectName(QStringLiteral("IDC_CHEAT_TEXT"));
    m_textCheats->setReadOnly(true);
    m_textCheats->setTabChangesFocus(true);
    m_textCheats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textCheats->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    m_buttonShowAll = CreatePushButton(dialog_texts::kShowAll, this);
    m_buttonShowAll->setObjectName(QStringLiteral("IDC_SHOW_ALL"));

    m_labelStatus = CreatePlainLabel(dialog_texts::kLoading, Qt::AlignRight | Qt::AlignTop, this);
    m_labelStatus->setObjectName(QStringLiteral("IDC_STATUS"));

    m_groupGames = new QGroupBox(GbkToUnicode(dialog_texts::kGameListGroup), this);
    m_groupGames->lower();
}

// The dialog's template, in dialog units of the dialog's font.
void TovrelWindow::PlaceControls() {
    const DialogUnits units(font());
    m_labelQuery->setGeometry(units.Rect(dialog_template::kQueryLabel));
    m_editGameName->setGeometry(units.Rect(dialog_template::kGameName));
    m_buttonFind->setGeometry(units.Rect(dialog_template::kFind));
    m_listGames->setGeometry(units.Rect(dialog_template::kGameList));
    m_textCheats->setGeometry(units.Rect(dialog_template::kCheatText));
    m_buttonShowAll->setGeometry(units.Rect(dialog_template::kShowAll));
    m_labelStatus->setGeometry(units.Rect(dialog_template::kStatus));
    m_groupGames->setGeometry(units.Rect(dialog_template::kGameListGroup));
    setFixedSize(units.Rect(dialog_template::kDialog).size());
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

void TovrelWindow::keyPressEvent(QKeyEvent* event) {
    DialogKey key = DialogKey::Other;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key = DialogKey::Enter;
    } else if (event->key() == Qt::Key_Escape) {
        key = DialogKey::Escape;
    }
    if (m_dialog.PreTranslateMessage(key, focusWidget() == m_editGameName)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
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

// The text box breaks lines at LF alone.
void TovrelWindow::SetDetailText(std::string_view text) { m_textCheats->setPlainText(GbkToUnicode(LfLineEnds(text))); }

void TovrelWindow::ShowMessage(std::string_view text) { m_messageSink(GbkToUnicode(text)); }
