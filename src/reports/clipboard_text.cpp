/*
 * Turns plain lines or a selected part of a table into text for pasting, with cells separated by a
 * space and lines by CR LF.
 */
#include "reports/clipboard_text.h"

namespace tornivo {

namespace {

constexpr auto lineBreak = "\r\n";

} // namespace

QString clipboardText(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lineBreak + lines.join(lineBreak);
}

QString clipboardText(const Table &table, CellRange selection)
{
    QString text;
    const auto addRow = [&](const QStringList &cells) {
        // value() gives an empty string for a cell that is not there, so rows shorter than the
        // headings are allowed.
        text += cells.value(0);
        for (int column = selection.firstColumn; column <= selection.lastColumn; ++column)
            text += ' ' + cells.value(column);
        text += lineBreak;
    };

    for (const QStringList &heading : table.headings)
        addRow(heading);
    for (int row = 0; row <= selection.lastRow && row < std::ssize(table.rows); ++row) {
        if (row == selection.firstRow)
            text += lineBreak;
        addRow(table.rows[row].cells);
    }
    return text;
}

} // namespace tornivo
