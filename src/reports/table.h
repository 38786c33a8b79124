#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace tornivo {

enum class Align { Left, Centre };

struct TableRow {
    QStringList cells; ///< Cells missing at the end are empty.
    int record = 0;    ///< The player or table that the row stands for; 0 if none.
};

/// Both ends included. Row 0 is the first row below the headings.
struct CellRange {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

/// What a grid shows. Column 0 labels the rows.
struct Table {
    QString title;
    std::vector<Align> columns;
    std::vector<QStringList> headings; ///< One or two rows.
    std::vector<TableRow> rows;
    std::optional<CellRange> selection; ///< Selected when the grid is filled.
};

} // namespace tornivo
