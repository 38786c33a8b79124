/*
 * Refills a LineList from record lines only if they differ from what it shows, carrying the mark
 * over by record number and the scroll position by row.
 */
#include "ui/kit/record_list.h"

#include <QScrollBar>

namespace tornivo {

namespace {

bool shows(const LineList *list, const std::vector<RecordLine> &lines)
{
    int row = 0;
    // The counts are compared first, so every row looked up exists.
    return list->count() == std::ssize(lines) && std::ranges::all_of(lines, [&](const RecordLine &line) {
               const int at = row++;
               return list->item(at)->text() == line.text && list->recordAt(at) == line.record;
           });
}

} // namespace

void showRecords(LineList *list, const std::vector<RecordLine> &lines)
{
    if (shows(list, lines))
        return;
    const int marked = markedRecord(list);
    const int topRow = list->verticalScrollBar()->value();
    list->clear();
    for (const RecordLine &line : lines)
        list->addLine(line.text, line.record);
    list->selectOnly(list->rowOf(marked));
    // Follows selectOnly(), whose own scrolling would otherwise decide the position.
    list->scrollToTopRow(std::min(topRow, list->count() - 1));
}

int markedRecord(const LineList *list)
{
    return list->currentItem() && list->currentItem()->isSelected() ? list->currentRecord() : 0;
}

} // namespace tornivo
