/*
 * Lets the organiser name two players of the round in progress who are to meet. Two lists show the
 * first and second players of the tables, and the same row in both is the same match. Choosing a
 * row copies the player's number and points to the boxes below; Pair passes the texts of the
 * boxes, not the rows, to remixPairs. After a saved re-mix the lists are moved to the first
 * player's row and his opponent is shown beside him.
 */
#include "ui/pairing/remix_window.h"

#include "reports/pairing_views.h"
#include "rounds/rearranging.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace tornivo {

namespace {

/// The first or the second player of every table, and the one who was chosen below them.
struct Side {
    // The name tells the widgets of the two sides apart: "first" gives firstList, first and
    // firstPoints.
    Side(const QString &name, int Match::*seat)
        : seat(seat), list(new LineList(name + "List")), number(makeBox(name, numberLength)),
          points(makePanel(name + "Points"))
    {
    }

    // Points to playerA or playerB of a Match, so that the same code serves both sides.
    int Match::*seat;
    LineList *list;
    QLineEdit *number;
    QLabel *points;
};

/// The first or the second player of every table of the round being played; none while no round is.
std::vector<RecordLine> seatLines(const Tournament &tournament, int Match::*seat)
{
    std::vector<RecordLine> lines;
    if (!tournament.isRoundInProgress())
        return lines;
    // One line for each match, in the order of the round. showOpponent depends on this, as it
    // finds the opponent by row number alone. The record of a line is the player's number.
    for (const Match &match : tournament.round(tournament.currentRound()).matches)
        lines.push_back({numberAndName(tournament.player(match.*seat)), match.*seat});
    return lines;
}

class RemixWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Remix;

    explicit RemixWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts().caption(Msg::RemixTitle, "Ordered pairing, re-mixing two pairs"),
                      {{406, 352}})
    {
        QPushButton *opponent =
            makeButton("opponent", texts()[Msg::CurrentOpponentButton], [this] { showOpponent(); });
        QPushButton *pair = makeButton("pair", texts()[Msg::PairButton], [this] { remix(); });
        QPushButton *exit = makeButton("exit", texts()[Msg::ExitButton], [this] { close(); });
        setContent(column({m_notice, row({m_first.list, m_second.list}),
                           row({setUp(m_first), setUp(m_second)}), row({opponent, Stretch(), pair, exit})}));
        setDefaultButton(pair);
        setEscapeButton(exit);
        // The lists need their rows before the first one can be selected.
        fill();
        for (const Side *side : {&m_first, &m_second})
            side->list->selectOnly(0);
    }

    void activated() override { focusBox(m_first.number); }
    void tournamentChanged() override { fill(); }

private:
    QLayout *setUp(Side &side)
    {
        side.list->setColumns(longestNumberAndName);
        makeBold(side.number);
        makeBold(side.points);
        side.points->setFixedWidth(side.number->minimumWidth());
        // The lambdas may hold a reference to the side because it is a member of this window.
        connect(side.list, &LineList::currentRowChanged, this, [this, &side] { showChosen(side); });
        // A click on the row that is already current changes no row, yet it has to bring back a
        // number that was typed over.
        connect(side.list, &LineList::clicked, this, [this, &side] { showChosen(side); });
        // The points belong to the player last chosen, so they go as soon as another number is
        // typed. The setText in showChosen does not emit textEdited and leaves them alone.
        connect(side.number, &QLineEdit::textEdited, side.points, &QLabel::clear);
        onMouseClick(side.number, [&side](Qt::MouseButton) { side.points->clear(); });
        QLabel *heading = makeLabel(texts()[Msg::PlayerAndPoints]);
        return row({column({heading, row({side.number, side.points})}), Stretch()});
    }

    /// The lists follow the round, but only the organiser's choice of a row changes a box: a re-mix that
    /// could not be saved is made again with Pair, with the players as he typed them.
    void fill()
    {
        // Without a round the notice keeps its last text, while the lists below become empty.
        if (tournament().isRoundInProgress()) {
            m_notice->setText(texts()[Msg::OrderedPairingInRound]
                              + QString::number(tournament().currentRound()) + '\n'
                              + texts()[Msg::BeforeAnnouncingRound]);
        }
        for (const Side *side : {&m_first, &m_second}) {
            // Refilling can move the current row, and that signal would reach showChosen and
            // overwrite the box. The blocker ends with each pass of the loop.
            const QSignalBlocker keepingTheBox(side->list);
            side->list->showRecords(seatLines(tournament(), side->seat));
        }
    }

    void showChosen(const Side &side)
    {
        // With no player chosen the record is 0, and the box and points stay as they are.
        if (const int player = side.list->currentRecord()) {
            side.number->setText(QString::number(player));
            side.points->setText(pointsScoredText(tournament(), player));
        }
    }

    void showOpponent()
    {
        m_second.list->selectOnly(m_first.list->currentRow());
        // Both lists are scrolled alike, so that the pair stands side by side.
        m_second.list->verticalScrollBar()->setValue(m_first.list->verticalScrollBar()->value());
        // Called directly, because no signal comes when the second list was already on that row.
        showChosen(m_second);
    }

    void remix()
    {
        // Copied first, because selecting a row below can write another number into the box.
        const QString first = m_first.number->text();
        switch (remixPairs(session(), first, m_second.number->text())) {
        case RemixOutcome::Saved:
            // value() relies on remixPairs having accepted this text as a player's number. The row
            // is looked up by number, and showOpponent then takes the second player from the same
            // row.
            m_first.list->selectOnly(m_first.list->rowOf(parseWholeNumber(first).value()));
            showOpponent();
            break;
        case RemixOutcome::FirstAtFault: focusBox(m_first.number); break;
        case RemixOutcome::SecondAtFault: focusBox(m_second.number); break;
        case RemixOutcome::NotSaved: break;
        }
    }

    QLabel *m_notice = makeLabel({}, "notice");
    Side m_first{"first", &Match::playerA};
    Side m_second{"second", &Match::playerB};
};

} // namespace

void showRemix(Desk &desk)
{
    Session *session = desk.requireSession();
    // The window opens only if mayRemixPairs allows it for this session.
    if (session && mayRemixPairs(*session))
        desk.show<RemixWindow>();
}

} // namespace tornivo
