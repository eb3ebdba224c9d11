#include "qt/GameListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

GameListView::GameListView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Fixed row heights keep a long listing as quick as a short one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowHeightToFont();
    // The header only names the column: clicking it neither sorts nor selects.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int GameListView::FirstSelectedRow() const {
    if (selectionModel() == nullptr) {
        return -1;
    }
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
}

// A click on empty space deselects (the view's own single-selection rule),
// so the dialog then asks for a row.
void GameListView::mousePressEvent(QMouseEvent* event) {
    m_leftPressed = event->button() == Qt::LeftButton;
    QTableView::mousePressEvent(event);
}

void GameListView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        emit clickedInList();
    }
}

// Compared before and after, so a key that leaves the selection where it was
// (End on the last row) shows nothing again.
void GameListView::keyPressEvent(QKeyEvent* event) {
    const int before = FirstSelectedRow();
    QTableView::keyPressEvent(event);
    const int after = FirstSelectedRow();
    if (after != before) {
        emit selectionMovedByKey();
    }
}

// Home and End go to the first and last row, as in a list, not to the first
// and last column of the row as in a table.
QModelIndex GameListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model() != nullptr ? model()->rowCount() : 0;
    if ((action == MoveHome || action == MoveEnd) && rows > 0) {
        return model()->index(action == MoveHome ? 0 : rows - 1, 0);
    }
    return QTableView::moveCursor(action, modifiers);
}

void GameListView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitRowHeightToFont();
    }
}

void GameListView::FitRowHeightToFont() {
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}
