#pragma once

#include "reports/table.h"

namespace tornivo {

/// Each line, after a line break.
QString clipboardText(const QStringList &lines);

/// The headings and the rows above the selection, an empty line, then the selected rows; of each the label
/// and the selected columns.
QString clipboardText(const Table &table, CellRange selection);

} // namespace tornivo
