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

using dialog_template::Control;

bool Has(const Control& control, dialog_template::Style style) { return (control.styles & style) != 0; }

QLabel* CreatePlainLabel(const Control& control, QWidget* parent) {
    auto* label = new QLabel(GbkToUnicode(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (Has(control, dialog_template::kCentred)) {
        alignment = Qt::AlignHCenter;
    } else if (Has(control, dialog_template::kRightAligned)) {
        alignment = Qt::AlignRight;
    }
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// No button is a default button: Enter never presses one.
QPushButton* CreatePushButton(const Control& control, QWidget* parent) {
    auto* button = new QPushButton(GbkToUnicode(control.text), parent);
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

TovrelWindow::~TovrelWindow() { RunCloseStep(); }

// Created in the dialog's tab order, with the template's texts and styles; the
// group box comes last and sits beneath the others, as a frame only.
void TovrelWindow::CreateControls() {
    m_labelQuery = CreatePlainLabel(dialog_template::kQueryLabel, this);

    m_editGameName = new QLineEdit(this);
    m_editGameName->setObjectName(QStringLiteral("IDC_GAME_NAME"));
    // A screen reader names the query box by its label.
    m_labelQuery->setBuddy(m_editGameName);

    m_buttonFind = CreatePushButton(dialog_template::kFind, this);
    m_buttonFind->setObjectName(QStringLiteral("IDC_FIND"));

    m_listGames = new GameListView(this);
    m_listGames->setObjectName(QStringLiteral("IDC_GAME_LIST"));
    m_gameRows = new GameListModel(m_listGames);
    m_listGames->setModel(m_gameRows);
    m_listGames->setSelectionMode(Has(dialog_template::kGameList, dialog_template::kSingleSelection)
                                      ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ExtendedSelection);
    m_listGames->horizontalHeader()->resizeSection(0, dialog_template::kGameColumnWidth);
    m_listGames->setAccessibleName(GbkToUnicode(dialog_template::kGameListName.text));

    m_textCheats = new QPlainTextEdit(this);
    m_textCheats->setObjectName(QStringLiteral("IDC_CHEAT_TEXT"));
    m_textCheats->setReadOnly(Has(dialog_template::kCheatText, dialog_template::kReadOnly));
    m_textCheats->setTabChangesFocus(true);
    m_textCheats->setVerticalScrollBarPolicy(Has(dialog_template::kCheatText, dialog_template::kVerticalScrollBar)
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAsNeeded);
    m_textCheats->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textCheats->setAccessibleName(GbkToUnicode(dialog_template::kCheatTextName.text));

    m_buttonShowAll = CreatePushButton(dialog_template::kShowAll, this);
    m_buttonShowAll->setObjectName(QStringLiteral("IDC_SHOW_ALL"));

    m_labelStatus = CreatePlainLabel(dialog_template::kStatus, this);
    m_labelStatus->setObjectName(QStringLiteral("IDC_STATUS"));

    m_groupGames = new QGroupBox(GbkToUnicode(dialog_template::kGameListGroup.text), this);
    m_groupGames->lower();
}

// The dialog's template, in dialog units of the dialog's font.
void TovrelWindow::PlaceControls() {
    const DialogUnits units(font());
    m_labelQuery->setGeometry(units.Rect(dialog_template::kQueryLabel.rect));
    m_editGameName->setGeometry(units.Rect(dialog_template::kGameName.rect));
    m_buttonFind->setGeometry(units.Rect(dialog_template::kFind.rect));
    m_listGames->setGeometry(units.Rect(dialog_template::kGameList.rect));
    m_textCheats->setGeometry(units.Rect(dialog_template::kCheatText.rect));
    m_buttonShowAll->setGeometry(units.Rect(dialog_template::kShowAll.rect));
    m_labelStatus->setGeometry(units.Rect(dialog_template::kStatus.rect));
    m_groupGames->setGeometry(units.Rect(dialog_template::kGameListGroup.rect));
    setFixedSize(units.Rect(dialog_template::kDialog).size());
}

void TovrelWindow::ConnectEvents() {
    connect(m_buttonFind, &QPushButton::clicked, this, [this] { m_dialog.OnBnClickedFind(); });
    connect(m_buttonShowAll, &QPushButton::clicked, this, [this] { m_dialog.OnBnClickedShowAll(); });
    connect(m_listGames, &GameListView::clickedInList, this, [this] { m_dialog.OnNMClickGameList(); });
    connect(m_listGames, &GameListView::selectionMovedByKey, this, [this] { m_dialog.OnLvnKeySelectGameList(); });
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
    RunCloseStep();
    QDialog::done(result);
}

void TovrelWindow::RunCloseStep() {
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

// On the status text, which counts the rows the note is about; the label's
// own text stays as it is.
void TovrelWindow::SetListNote(std::string_view text) { m_labelStatus->setToolTip(GbkToUnicode(text)); }
