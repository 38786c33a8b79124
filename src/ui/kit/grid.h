#pragma once

#include "reports/table.h"

#include <QHash>
#include <QTableView>

namespace tornivo {

class TableModel;

/// Shows a Table, each column as wide as its texts. A rectangle of cells can be selected.
class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(const QString &name);

    void setTable(Table table);
    const Table &table() const;
    /// From the next table on, the column has room for so many characters even while it is empty.
    void reserveWidth(int column, int characters) { m_reservedCharacters[column] = characters; }

    /// Without a selection, the first cell.
    CellRange selectedRange() const;
    void selectRange(CellRange range);

    QSize sizeHint() const override;

signals:
    /// A double-click, or the space bar, on a row that stands for a record.
    void recordChosen(int record);
    /// The right mouse button, or the Delete key. The selection stays what it was.
    void rightClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitColumns();
    void choose(const QModelIndex &index);

    TableModel *m_model;
    QHash<int, int> m_reservedCharacters;
};

} // namespace tornivo
