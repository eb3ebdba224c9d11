#include "dialog/TovrelDlg.h"

#include "cheatlist/CheatLookup.h"
#include "cheatlist/EmbeddedCheatList.h"
#include "cheatlist/GameList.h"
#include "cheatlist/LooseSearch.h"
#include "cheatlist/WorkingCopy.h"
#include "dialog/DialogTexts.h"

namespace {
// A name of ASCII blanks only (space, tab, CR and the like) is no title: its
// key would match lines of other entries.
bool IsBlank(std::string_view name) { return name.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }
}  // namespace

CTovrelDlg::CTovrelDlg(FrontEnd& frontEnd, std::string document)
    : m_frontEnd(frontEnd), m_document(std::move(document)) {}

CTovrelDlg::CTovrelDlg(FrontEnd& frontEnd) : CTovrelDlg(frontEnd, std::string(EmbeddedCheatList())) {}

// Listing writes the working copy first when it is missing, as every scan does.
void CTovrelDlg::OnInitDialog() { LoadAllGames(); }

void CTovrelDlg::OnBnClickedFind() {
    m_frontEnd.SetDetailText({});
    SearchGames(m_frontEnd.QueryText());
}

void CTovrelDlg::OnBnClickedShowAll() {
    m_frontEnd.SetDetailText({});
    LoadAllGames();
}

void CTovrelDlg::OnNMClickGameList() {
    const int row = m_frontEnd.FirstSelectedRow();
    if (row < 0) {
        m_frontEnd.ShowMessage(dialog_texts::kSelectARow);
        return;
    }
    m_frontEnd.SetDetailText({});
    const std::string text = m_frontEnd.RowText(row);
    const std::string_view name = NameOfRow(text);
    if (IsBlank(name)) {
        m_frontEnd.ShowMessage(dialog_texts::kNoName);
        return;
    }
    ShowCheats(name);
}

void CTovrelDlg::OnLvnKeySelectGameList() {
    const int row = m_frontEnd.FirstSelectedRow();
    if (row < 0) {
        return;
    }
    const std::string text = m_frontEnd.RowText(row);
    const std::string_view name = NameOfRow(text);
    if (IsBlank(name)) {
        m_frontEnd.SetDetailText({});
        return;
    }
    ShowCheats(name);
}

void CTovrelDlg::OnClose() { DeleteListFile(m_document); }

bool CTovrelDlg::PreTranslateMessage(DialogKey key, bool queryBoxHasFocus) {
    switch (key) {
    case DialogKey::Enter:
        if (queryBoxHasFocus) {
            OnBnClickedFind();
        }
        return true;
    case DialogKey::Escape:
        return true;
    case DialogKey::Other:
        break;
    }
    return false;
}

// A second running copy may have closed and removed the working copy since the
// last operation, so every operation opens it afresh, writing it when missing.
LineReader CTovrelDlg::OpenList() {
    std::string whyBuiltIn;
    LineReader list = OpenCheatList(m_document, whyBuiltIn);
    if (m_builtInListReason.empty()) {
        m_builtInListReason = whyBuiltIn;
    }
    return list;
}

void CTovrelDlg::LoadAllGames() {
    LineReader list = OpenList();
    ShowRows(ReadAllRows(list));
}

void CTovrelDlg::SearchGames(const std::string& query) {
    std::vector<std::string> rows;
    {
        LineReader list = OpenList();
        rows = ReadMatchingRows(list, query);
    }
    // Only a search that found nothing tries again loosely, so whatever the
    // plain search finds is listed exactly as before.
    if (rows.empty()) {
        LineReader list = OpenList();
        rows = ReadLooselyMatchingRows(list, query);
    }
    ShowRows(rows);
}

void CTovrelDlg::ShowCheats(std::string_view name) {
    LineReader list = OpenList();
    const CheatBlock block = FindCheatBlock(list, TrimSpaces(name));
    m_frontEnd.SetDetailText(block.text);
    if (block.overlong) {
        m_frontEnd.ShowMessage(dialog_texts::kLookupFailed);
    }
}

void CTovrelDlg::ShowRows(const std::vector<std::string>& rows) {
    m_frontEnd.SetGameRows(rows);
    m_frontEnd.SetStatusText(dialog_texts::StatusText(rows.size()));
}
