#pragma once
// The game list as a single-column report view that reports every left
// click inside it, on a row or on empty space, as the dialog expects.

#include <QTableView>

class GameListView final : public QTableView {
    Q_OBJECT

public:
    explicit GameListView(QWidget* parent = nullptr);

    // The first selected row, or -1 when no row is selected.
    int FirstSelectedRow() const;

signals:
    // A left click anywhere in the rows' area, after the selection has
    // followed it. Keyboard moves never emit it.
    void clickedInList();
    // A key press in the list moved the selection to another row (arrows,
    // Home, End, Page Up/Down, or typing the start of a row).
    void selectionMovedByKey();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;

private:
    void FitRowHeightToFont();

    bool m_leftPressed = false;
};
