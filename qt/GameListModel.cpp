#include "qt/GameListModel.h"

#include <QByteArray>

#include "qt/GbkCodec.h"
#include "dialog/DialogTexts.h"
#include "dialog/ShownRow.h"

GameListModel::GameListModel(QObject* parent) : QAbstractTableModel(parent) {}

void GameListModel::SetRows(const std::vector<std::string>& rows) {
    beginResetModel();
    m_bytes = rows;
    m_texts.clear();
    m_texts.reserve(rows.size());
    for (const std::string& row : rows) {
        m_texts.push_back(GbkToUnicode(ShownRow(row)));
    }
    endResetModel();
}

const std::string& GameListModel::RowBytes(int row) const { return m_bytes.at(static_cast<std::size_t>(row)); }

int GameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_bytes.size());
}

int GameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant GameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_texts[row];
    case Qt::ToolTipRole:
        // The whole row, for one longer than the column; escaped, so that
        // nothing from the list is read as markup, and wrapped as rich text is.
        return m_texts[row].isEmpty() ? QVariant() : QVariant(QStringLiteral("<p>") + m_texts[row].toHtmlEscaped() + QStringLiteral("</p>"));
    case kGbkBytesRole:
        return QByteArray(m_bytes[row].data(), static_cast<qsizetype>(m_bytes[row].size()));
    default:
        return {};
    }
}

QVariant GameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section != 0) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return GbkToUnicode(dialog_texts::kGameNameColumn);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags GameListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}
