/*
 * Shows lines of text that may each carry a record number, and turns mouse and keyboard into
 * picks, choices and right clicks. The number is kept in the item's data, so a refill can find the
 * marked record again even if its row has changed. A refill with equal lines is skipped; otherwise
 * the list is emptied, filled, marked and scrolled, in that order. A press, a double-click and the
 * release after it share one flag, which keeps the second release from counting as another pick.
 */
#include "ui/kit/line_list.h"

#include "ui/kit/colours.h"
#include "ui/kit/widgets.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>

namespace tornivo {

namespace {

constexpr int recordRole = Qt::UserRole;
constexpr int textMargins = 10;

int lineHeight(const QFontMetrics &metrics)
{
    // The delegate and setMinimumLines() both measure with this, so that the minimum height fits
    // the rows as they are drawn.
    return metrics.height() + 1;
}

/// Measuring a thousand lines one by one would make every refill slow; in a fixed pitch they can be counted.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString text = index.data().toString();
        const QFontMetricsF metrics(option.font);
        const qreal pitch = metrics.horizontalAdvance(u'M');
        // An M as wide as an i is taken as the sign of a fixed pitch. Then 20 characters at a
        // pitch of 7.2 make 144 pixels, and 154 with the margins. In other fonts the text itself
        // is measured.
        const qreal width = pitch == metrics.horizontalAdvance(u'i') ? pitch * static_cast<qreal>(text.size())
                                                                     : metrics.horizontalAdvance(text);
        return {qCeil(width) + textMargins, lineHeight(option.fontMetrics)};
    }
};

} // namespace

LineList::LineList(const QString &name, SelectionMode selection)
{
    setObjectName(name);
    setSelectionMode(selection);
    setFont(fixedFont());
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(ScrollPerPixel);
    // Makes the scroll bar count in rows, which showRecords() relies on when it reads its value as
    // the top row.
    setVerticalScrollMode(ScrollPerItem);
    setItemDelegate(new LineDelegate(this));
    // With this policy Qt delivers right clicks to the mouse handlers below instead of asking for
    // a menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    paint(this, colours::lightGrey);
    connect(this, &QListWidget::clicked, this, [this](const QModelIndex &index) {
        if (!m_endsDoubleClick)
            emit rowPicked(index.row());
    });
}

void LineList::addLine(const QString &text, int record)
{
    auto *line = new QListWidgetItem(text);
    line->setData(recordRole, record);
    addItem(line);
}

void LineList::setLines(const QStringList &lines)
{
    clear();
    addItems(lines);
}

bool LineList::shows(const std::vector<RecordLine> &lines) const
{
    // Equal counts also guarantee that each index below is valid in both lists.
    if (count() != std::ssize(lines))
        return false;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() != lines[i].text || recordAt(i) != lines[i].record)
            return false;
    }
    return true;
}

void LineList::showRecords(const std::vector<RecordLine> &lines)
{
    if (shows(lines))
        return;
    // Both must be read before clear(), which loses the mark and the scroll position.
    const int marked = markedRecord();
    const int topRow = verticalScrollBar()->value();
    clear();
    for (const RecordLine &line : lines)
        addLine(line.text, line.record);
    // Zero means that nothing was marked. Looking it up would find the first line without a record
    // and mark that.
    selectOnly(marked > 0 ? rowOf(marked) : -1);
    // Comes last because selectOnly() scrolls as well. If row 40 was on top and 25 lines are left,
    // row 24 is asked for; an empty list gives -1, which scrolls nothing.
    scrollToTopRow(std::min(topRow, count() - 1));
}

QStringList LineList::lines() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

QStringList LineList::selectedLines() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->isSelected())
            texts << item(i)->text();
    }
    return texts;
}

int LineList::recordAt(int row) const
{
    // Lines from setLines() have no number stored, and the empty value also reads as 0.
    return item(row) ? item(row)->data(recordRole).toInt() : 0;
}

int LineList::markedRecord() const
{
    return currentItem() && currentItem()->isSelected() ? currentRecord() : 0;
}

int LineList::rowOf(int record) const
{
    for (int i = 0; i < count(); ++i) {
        if (recordAt(i) == record)
            return i;
    }
    return -1;
}

void LineList::selectOnly(int row)
{
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // For a row that does not exist, clear() drops the current row as well as the selection.
    if (item(row))
        scrollToItem(item(row));
    else
        selectionModel()->clear();
}

bool LineList::selectStartingWith(const QString &prefix)
{
    QItemSelection matches;
    for (int i = 0; i < count() && !prefix.isEmpty(); ++i) {
        if (!item(i)->text().startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QModelIndex index = model()->index(i, 0);
        // Neighbouring matches are merged into one range: rows 2, 3, 4 and 7 become 2 to 4 and 7.
        // Row 7 is then made current.
        const bool adjoins = !matches.isEmpty() && matches.last().bottom() == i - 1;
        matches.select(adjoins ? QModelIndex(matches.takeLast().topLeft()) : index, index);
    }
    // Scrolling up to the last match alone would leave all the others out of sight.
    if (!matches.isEmpty())
        scrollTo(matches.first().topLeft());
    selectOnly(matches.isEmpty() ? -1 : matches.last().bottom());
    // Has to follow selectOnly(), which leaves just the last match selected. This selects all
    // matches again without moving the current row.
    selectionModel()->select(matches, QItemSelectionModel::ClearAndSelect);
    return !matches.isEmpty();
}

void LineList::scrollToTopRow(int row)
{
    if (item(row))
        scrollToItem(item(row), PositionAtTop);
}

void LineList::setColumns(int characters)
{
    m_columns = characters;
    updateGeometry();
}

void LineList::setMinimumLines(int lines)
{
    setMinimumHeight(lines * lineHeight(fontMetrics()) + 2 * frameWidth());
}

QSize LineList::sizeHint() const
{
    QSize hint = QListWidget::sizeHint();
    if (m_columns > 0) {
        // Rounded up as the lines are: one pixel less would bring a scroll bar.
        const int lineWidth = qCeil(QFontMetricsF(font()).horizontalAdvance(u'M') * m_columns) + textMargins;
        // The frame counts on both sides, and the scroll bar's width is reserved even while none
        // is shown.
        hint.setWidth(lineWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
    }
    return hint;
}

void LineList::mousePressEvent(QMouseEvent *event)
{
    m_endsDoubleClick = false;
    // The base class would move the current row to the one under the mouse, so it never sees a
    // right press.
    if (event->button() != Qt::RightButton)
        QListWidget::mousePressEvent(event);
}

void LineList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit rightClicked();
    else
        QListWidget::mouseReleaseEvent(event);
    // Reset only after the base class has handled the release, since it emits clicked() from there
    // and the constructor's handler reads the flag.
    m_endsDoubleClick = false;
}

void LineList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not passed on: the handler may refill the list under the event's feet.
    if (const QModelIndex index = indexAt(event->pos());
        index.isValid() && event->button() == Qt::LeftButton) {
        // Its first click was a pick already; the release that ends it is none.
        m_endsDoubleClick = true;
        selectOnly(index.row());
        emit rowChosen(index.row());
    }
}

void LineList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentItem()) {
        selectOnly(currentRow());
        emit rowPicked(currentRow());
        // The row is asked for again, as a handler of rowPicked() may have changed the list.
        emit rowChosen(currentRow());
    } else if (event->key() == Qt::Key_Delete) {
        emit rightClicked();
    } else {
        QListWidget::keyPressEvent(event);
    }
}

} // namespace tornivo
