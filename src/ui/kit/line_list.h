#pragma once

#include "reports/record_line.h"

#include <QListWidget>

#include <vector>

namespace tornivo {

/// A list of lines in the fixed-pitch font. Each line can carry the number of the record it stands for.
class LineList : public QListWidget {
    Q_OBJECT

public:
    explicit LineList(const QString &name, SelectionMode selection = SingleSelection);

    void addLine(const QString &text, int record = 0);
    void setLines(const QStringList &lines);
    /// The list stays scrolled as it is, and the marked record stays marked.
    void showRecords(const std::vector<RecordLine> &lines);
    QStringList lines() const;
    /// In the order of the list.
    QStringList selectedLines() const;

    /// 0 if there is no such row.
    int recordAt(int row) const;
    int currentRecord() const { return recordAt(currentRow()); }
    /// The record of the current row if that is selected, otherwise 0: the focus alone makes a row current.
    int markedRecord() const;
    /// The first row of the record; -1 if it has none.
    int rowOf(int record) const;

    /// Makes the row current and the only one selected, and scrolls to it. With -1, no row is either.
    void selectOnly(int row);
    /// Selects the lines that start with `prefix` in any case, and makes the last of them current.
    /// False if there are none, as for an empty prefix.
    bool selectStartingWith(const QString &prefix);
    void scrollToTopRow(int row);

    /// Asks for the width that lines of this length need.
    void setColumns(int characters);
    /// Keeps the list high enough to show this many lines at once.
    void setMinimumLines(int lines);
    QSize sizeHint() const override;

signals:
    /// A double-click, or the space bar on the current row.
    void rowChosen(int row);
    /// A click of the left button on a row, or the space bar on the current row. A double-click is one pick.
    void rowPicked(int row);
    /// The right mouse button, or the Delete key. The current row stays what it was.
    void rightClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool shows(const std::vector<RecordLine> &lines) const;

    int m_columns = 0;
    bool m_endsDoubleClick = false;
};

} // namespace tornivo
