#pragma once
// The dialog's front end for the terminal: it keeps what a window would show,
// and the command prints it when the operation is done.

#include <string>
#include <vector>

#include "dialog/FrontEnd.h"

class CliFrontEnd : public FrontEnd {
public:
    void SetGameRows(const std::vector<std::string>& rows) override;
    int FirstSelectedRow() const override { return m_selected; }
    std::string RowText(int row) const override;
    void SetStatusText(std::string_view text) override { m_status = text; }
    std::string QueryText() const override { return m_query; }
    void SetDetailText(std::string_view text) override { m_detail = text; }
    void ShowMessage(std::string_view text) override { m_messages.emplace_back(text); }
    // The command says it in its own words (CTovrelDlg::ReadsAnotherList).
    void SetListNote(std::string_view) override {}

    void SetQuery(std::string query) { m_query = std::move(query); }
    void Select(int row) { m_selected = row; }

    const std::vector<std::string>& Rows() const { return m_rows; }
    const std::string& Status() const { return m_status; }
    const std::string& Detail() const { return m_detail; }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_rows;
    int m_selected = -1;
    std::string m_status;
    std::string m_query;
    std::string m_detail;
    std::vector<std::string> m_messages;
};
