#include "cli/CliFrontEnd.h"

void CliFrontEnd::SetGameRows(const std::vector<std::string>& rows) {
    m_rows = rows;
    m_selected = -1;  // a new listing selects nothing, as in the window
}

std::string CliFrontEnd::RowText(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_rows.size() ? m_rows[static_cast<std::size_t>(row)] : std::string();
}
