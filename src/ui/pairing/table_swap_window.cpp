/*
 * Swaps the pairs of two tables in the round in progress. The tables are typed into two boxes or
 * picked from the list, which fills the boxes through chooseRow. Swap hands both texts to
 * swapTables and empties the boxes only when that succeeds. The list and the notice are filled at
 * the start and again whenever the tournament changes.
 */
#include "ui/pairing/table_swap_window.h"

#include "reports/pairing_views.h"
#include "rounds/rearranging.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

namespace tornivo {

namespace {

class TableSwapWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::TableSwap;

    explicit TableSwapWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts().caption(Msg::TableSwapTitle, "Ordered table assignment"),
                      {{442, 399}})
    {
        QLabel *heading = makeHint(texts()[Msg::MatchesToSwap]);
        QPushButton *swap = makeButton("swap", texts()[Msg::SwapButton], [this] { swapChosen(); });
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        paint(heading, colours::teal);
        makeBold(m_first);
        makeBold(m_second);
        m_tables->setColumns(longestTableLine);
        setContent(column({m_notice, m_tables, row({heading, m_first, m_second, Stretch(), swap, exit})}));
        setDefaultButton(swap);
        setEscapeButton(exit);

        connect(m_tables, &LineList::rowPicked, this, &TableSwapWindow::chooseRow);
        fill();
    }

    void activated() override { focusBox(m_first); }
    void tournamentChanged() override { fill(); }

private:
    void fill()
    {
        m_tables->showRecords(tableLines(tournament()));
        // The list has been renewed by now, but without a round there is no number for the notice,
        // so its old text stays.
        if (!tournament().isRoundInProgress())
            return;
        const int round = tournament().currentRound();
        m_notice->setText(texts()[Msg::TableSwapInRound] + QString::number(round) + '\n'
                          + texts()[Msg::HowToSwapTables] + '\n' + texts()[Msg::BeforeAnnouncingPairing]);
    }

    void chooseRow(int row)
    {
        // The second box is filled only when the first holds a number and the second does not.
        // Picking 3, 7 and then 5 gives 3 and nothing, 3 and 7, then 5 and 7.
        const bool onlyFirstIsChosen = parseNumber(m_first->text()) && !parseNumber(m_second->text());
        (onlyFirstIsChosen ? m_second : m_first)->setText(QString::number(m_tables->recordAt(row)));
        // A table cannot be swapped with itself. With 5 and 7 in the boxes, picking 7 puts it into
        // the first box and empties the second, ready for another table.
        if (m_first->text() == m_second->text())
            m_second->clear();
    }

    void swapChosen()
    {
        // After a refusal both numbers stay, so that the organiser can correct them.
        if (!swapTables(session(), m_first->text(), m_second->text()))
            return;
        m_first->clear();
        m_second->clear();
        m_first->setFocus();
    }

    QLabel *m_notice = makeLabel({}, "notice");
    LineList *m_tables = new LineList("tables");
    QLineEdit *m_first = makeBox("first", numberLength);
    QLineEdit *m_second = makeBox("second", numberLength);
};

} // namespace

void showTableSwap(Desk &desk)
{
    Session *session = desk.requireSession();
    // The window opens only if maySwapTables allows it for this session.
    if (session && maySwapTables(*session))
        desk.show<TableSwapWindow>();
}

} // namespace tornivo
