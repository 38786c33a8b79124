/*
 * Shows a Table as a grid that cannot be edited, and gives back the selected block as a CellRange.
 * The model holds the table; Grid::setTable() replaces it whole, then fits the columns and selects
 * what the table asks for. Column 0 acts as a heading for its row: it is grey and cannot be
 * selected. A double click or Space sends the row's record number, and a right click or Delete
 * sends rightClicked().
 */
#include "ui/kit/grid.h"

#include "ui/kit/colours.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace tornivo {

// Answers the view's questions straight from the table, without an item for each cell. The
// contents change by setting another table, not cell by cell.
class TableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const Table &table() const { return m_table; }

    void setTable(Table table)
    {
        // The reset also makes the view drop its selection and current cell, so a selection has to
        // be made after it.
        beginResetModel();
        m_table = std::move(table);
        endResetModel();
    }

    int rowCount(const QModelIndex &) const override { return static_cast<int>(m_table.rows.size()); }
    int columnCount(const QModelIndex &) const override { return static_cast<int>(m_table.columns.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // A row may have fewer cells than there are columns; value() then gives an empty text.
        if (role == Qt::DisplayRole)
            return m_table.rows[index.row()].cells.value(index.column());
        if (role == Qt::TextAlignmentRole)
            return alignment(index.column());
        // Its text colour is chosen with its ground: a dark scheme gives the other cells light text.
        if (role == Qt::BackgroundRole && index.column() == 0)
            return firstColumn;
        if (role == Qt::ForegroundRole && index.column() == 0)
            return textOn(firstColumn);
        return {};
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        // alignment() reads the column list unchecked, so a column past its end is turned away
        // here.
        if (orientation != Qt::Horizontal || column >= columnCount({}))
            return {};
        if (role == Qt::TextAlignmentRole)
            return alignment(column);
        if (role != Qt::DisplayRole)
            return {};
        // Each heading row gives one line: "Games" in the first and "won" in the second put "won"
        // beneath "Games". A row too short for this column gives an empty line, which keeps the
        // later ones at their height.
        QStringList lines;
        for (const QStringList &heading : m_table.headings)
            lines << heading.value(column);
        return lines.join('\n');
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Column 0 stays enabled, so a double click on it still chooses the row's record.
        return index.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    static constexpr QColor firstColumn = colours::lightGrey;

    int alignment(int column) const
    {
        return (m_table.columns[column] == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft)
               | Qt::AlignVCenter;
    }

    Table m_table;
};

Grid::Grid(const QString &name) : m_model(new TableModel(this))
{
    constexpr int rowPadding = 3;
    setObjectName(name);
    setModel(m_model);
    setFont(fixedFont());
    setSelectionMode(ContiguousSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    // Tab moves to the window's next control instead of the next cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Has right clicks delivered to mousePressEvent(), which turns them into a signal.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setPalette(windowPalette(colours::lightGrey));
    horizontalHeader()->setFont(QApplication::font());
    horizontalHeader()->setHighlightSections(false);
    // Otherwise the style's own minimum could make a narrow column wider than fitColumns() sets
    // it. The same goes for the row height below.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    connect(this, &Grid::doubleClicked, this, &Grid::choose);
}

void Grid::setTable(Table table)
{
    m_model->setTable(std::move(table));
    fitColumns();
    scrollToTop();
    // Comes after scrollToTop(), since making a cell current can scroll the grid to it.
    if (const std::optional<CellRange> &selection = m_model->table().selection)
        selectRange(*selection);
    // The size hint depends on the column widths, so the surrounding layout has to ask for it
    // again.
    updateGeometry();
}

const Table &Grid::table() const
{
    return m_model->table();
}

void Grid::fitColumns()
{
    constexpr int padding = 10;
    for (int column = 0; column < std::ssize(table().columns); ++column) {
        // Counts characters, which is enough in a fixed-pitch font: 12 characters of 8 pixels give
        // 96, and 106 with the padding, unless the heading is wider. Reserved characters set a
        // least length, whatever the rows hold.
        qsizetype longest = m_reservedCharacters.value(column);
        for (const TableRow &row : table().rows)
            longest = std::max(longest, row.cells.value(column).size());
        const int cellWidth = fontMetrics().horizontalAdvance(QString(longest, u'M'));
        const QString heading = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // size() measures a heading of several lines by its widest line.
        setColumnWidth(column, std::max(cellWidth, horizontalHeader()->fontMetrics().size(0, heading).width())
                                   + padding);
    }
}

CellRange Grid::selectedRange() const
{
    const QItemSelection selection = selectionModel()->selection();
    // With nothing selected, the answer is row 0 and column 1, the first cell that can be
    // selected, even if the table is empty.
    if (selection.isEmpty())
        return {0, 0, 1, 1};
    CellRange range{selection[0].top(), selection[0].bottom(), selection[0].left(), selection[0].right()};
    // The selection may consist of several parts. The result is the smallest block around them:
    // rows 2 to 3 and 5 to 6 give 2 to 6.
    for (const QItemSelectionRange &part : selection) {
        range = {std::min(range.firstRow, part.top()), std::max(range.lastRow, part.bottom()),
                 std::min(range.firstColumn, part.left()), std::max(range.lastColumn, part.right())};
    }
    // Leaves out the heading column: a block over columns 0 to 3 counts as 1 to 3.
    range.firstColumn = std::max(range.firstColumn, 1);
    return range;
}

void Grid::selectRange(CellRange range)
{
    const QModelIndex first = m_model->index(range.firstRow, range.firstColumn);
    const QModelIndex last = m_model->index(range.lastRow, range.lastColumn);
    // Moves the current cell, on which Space acts, without touching the selection; the next line
    // then replaces that with the whole block.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

QSize Grid::sizeHint() const
{
    // Wide enough for all columns without scrolling sideways. Room for the vertical scroll bar is
    // counted even while none is shown.
    return {horizontalHeader()->length() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
            QTableView::sizeHint().height()};
}

void Grid::choose(const QModelIndex &index)
{
    // Record 0 marks a row without a record. Such a row sends nothing, nor does an invalid index,
    // as when Space is pressed with no current cell.
    if (const int record = index.isValid() ? table().rows[index.row()].record : 0)
        emit recordChosen(record);
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    // A right press does not reach the table view, so the selection stays as it was when the
    // signal goes out.
    if (event->button() == Qt::RightButton)
        emit rightClicked();
    else
        QTableView::mousePressEvent(event);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space)
        choose(currentIndex());
    else if (event->key() == Qt::Key_Delete)
        emit rightClicked();
    else
        QTableView::keyPressEvent(event);
}

} // namespace tornivo
