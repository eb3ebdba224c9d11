#pragma once
// The game list's rows: the exact GBK bytes of each row, which the lookup
// uses as its key, and the decoded text that the list shows, cut where a row
// is too long to read (ShownRow). The shown text is also the row's tooltip,
// so a row wider than the column can be read whole.

#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

class GameListModel final : public QAbstractTableModel {
public:
    // The role under which data() gives a row's original bytes (QByteArray).
    static constexpr int kGbkBytesRole = Qt::UserRole + 1;

    explicit GameListModel(QObject* parent = nullptr);

    // Replaces every row in one reset, so a long listing costs one update of
    // the view instead of one per row.
    void SetRows(const std::vector<std::string>& rows);
    // The original bytes of row `row`.
    const std::string& RowBytes(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::string> m_bytes;
    std::vector<QString> m_texts;
};
