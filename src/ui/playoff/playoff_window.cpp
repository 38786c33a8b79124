/*
 * Pairs the playoff for a chosen number of players and lets the organiser swap places before
 * printing or entering results. PlayoffPairing holds the seeding and does the pairing and
 * swapping; the window adds the size box, the list and the place marked for a swap. Each change of
 * either is followed by fill(), which draws the list from both. When the window closes, the
 * pairing is told to finish.
 */
#include "ui/playoff/playoff_window.h"

#include "reports/playoff_reports.h"
#include "rounds/playoff_pairing.h"
#include "texts/numbers.h"
#include "ui/kit/desk.h"
#include "ui/kit/line_list.h"
#include "ui/kit/widgets.h"
#include "ui/playoff/playoff_results_window.h"

namespace tornivo {

namespace {

class PlayoffWindow : public ChildWindow {
public:
    static constexpr WindowId id = WindowId::Playoff;

    explicit PlayoffWindow(Desk &desk)
        : ChildWindow(desk, id, desk.texts()[Msg::Playoff], {{414, 350}, colours::teal})
    {
        m_list->setColumns(seedingLineLength + 1);
        m_size->setAlignment(Qt::AlignCenter);
        makeBold(m_size);
        // There is nothing to print before the first attempt at pairing; pair() enables the
        // button.
        m_print->setEnabled(false);
        QPushButton *show = makeButton("show", texts()[Msg::ShowButton], [this] { pair(); });
        setContent(column({
            makeHeading(texts()[Msg::PlayoffHeading]),
            row({column({row({makeLabel(texts()[Msg::NumberOfPlayers] + "\n     ( 4, 8, 16 )"), m_size}),
                         show, m_print,
                         makeButton("results", texts()[Msg::EnterResultsButton], [this] { enterResults(); }),
                         makeButton("exit", texts()[Msg::ExitButton], [this] { close(); }), Stretch()}),
                 column({m_list, makeHint(texts()[Msg::DoubleClickToSwap])})}),
        }));
        setDefaultButton(show);
        connect(m_list, &LineList::rowChosen, this, &PlayoffWindow::markOrSwap);
    }

    void activated() override { focusBox(m_size); }
    void tournamentChanged() override { fill(); }

protected:
    void closed() override { m_pairing.finish(); }

private:
    void fill() { m_list->showRecords(seedingLines(tournament(), m_pairing.seeding(), m_markedPlace)); }

    void pair()
    {
        const std::optional<int> size = parseWholeNumber(m_size->text());
        if (!size)
            return;
        if (m_pairing.pair(*size)) {
            // The mark belongs to the old seeding and would point at a different player in the new
            // one.
            m_markedPlace = 0;
            m_list->clear();
            fill();
        }
        // Reached for any readable size, even one the pairing turned down; print() checks for
        // itself whether there is a seeding.
        m_print->setEnabled(true);
        focusBox(m_size);
    }

    // The first choice marks a place, the second swaps it with the marked one. Rows without a
    // place, and the marked row itself, are ignored, so choosing the same row twice keeps the
    // mark.
    void markOrSwap(int row)
    {
        const int place = m_list->recordAt(row);
        if (place == 0 || place == m_markedPlace)
            return;
        if (m_markedPlace == 0)
            m_markedPlace = place;
        else
            m_pairing.swap(std::exchange(m_markedPlace, 0) - 1, place - 1);
        fill();
    }

    void print()
    {
        const std::optional<PlayoffSeeding> seeding = m_pairing.seedingToPrint();
        // Reads the seeding without a test, so it may run only after the check for a missing
        // seeding below, which the order of the condition ensures.
        const auto printout = [&] {
            return bracketPrintout(ReportContext::of(session()), *seeding, m_pairing.isProvisional());
        };
        if (!seeding || !desk().print(printout)) {
            prompter().beep();
            focusBox(m_size);
        }
    }

    // Permission is asked while the window is still open, so a refusal leaves the pairing on the
    // screen.
    void enterResults()
    {
        if (!m_pairing.mayEnterResults())
            return;
        close();
        enterPlayoffResults(desk());
    }

    PlayoffPairing m_pairing{session()};
    int m_markedPlace = 0; ///< The first of two players to swap; 0 if none.
    QLineEdit *m_size = makeBox("size", 2);
    LineList *m_list = new LineList("pairing");
    QPushButton *m_print = makeButton("print", texts()[Msg::PrintButton], [this] { print(); });
};

} // namespace

void pairPlayoff(Desk &desk)
{
    Session *session = desk.requireSession(Msg::NoRoundsCompleted);
    if (session && mayPairPlayoff(*session))
        showPlayoffPairing(desk);
}

void showPlayoffPairing(Desk &desk)
{
    desk.show<PlayoffWindow>();
}

} // namespace tornivo
