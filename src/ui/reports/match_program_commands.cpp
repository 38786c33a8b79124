/*
 * Serves the menu commands in one sequence: check the session and the match program, let the user
 * choose a round, then run a job that opens a table window or prints. A viewing job ends in
 * showRound(), which keeps a copy of the round on display, and tournamentChanged() compares that
 * copy with the live tournament. showMatchProgramByTable() is such a job and also an entry of its
 * own that skips the question and its checks.
 */
#include "ui/reports/match_program_commands.h"

#include "reports/match_program.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid_window.h"
#include "ui/reports/round_chooser.h"

namespace tornivo {

namespace {

/// Closes rather than send players to tables that are no longer theirs.
class MatchProgramWindow : public GridWindow {
public:
    using GridWindow::GridWindow;

    void showRound(int round, Table (*report)(const ReportContext &, int round))
    {
        m_round = round;
        // A copy, since it must keep the pairing as shown while the tournament changes.
        m_asShown = tournament().round(round);
        setTable(report(ReportContext::of(session()), round));
        desk().workspace().present(this);
    }

    void tournamentChanged() override
    {
        // The first test guards the second: when round 5 is shown and deleted, currentRound() is 4
        // and round(5) is not asked for.
        if (m_round > tournament().currentRound() || !tournament().round(m_round).isPairedLike(m_asShown))
            close();
    }

private:
    int m_round = 0;
    Round m_asShown;
};

struct ByTableWindow : MatchProgramWindow {
    static constexpr WindowId id = WindowId::ProgramByTable;

    explicit ByTableWindow(Desk &desk) : MatchProgramWindow(desk, id, {456, 360}) {}
};

struct ByPlayerWindow : MatchProgramWindow {
    static constexpr WindowId id = WindowId::ProgramByPlayer;

    explicit ByPlayerWindow(Desk &desk) : MatchProgramWindow(desk, id, {445, 362}) {}
};

void showMatchProgramByPlayer(Desk &desk, int round)
{
    desk.window<ByPlayerWindow>()->showRound(round, matchProgramByPlayer);
}

void askForRound(Desk &desk, Msg refusal, RoundJob job)
{
    if (Session *session = desk.requireSession(refusal); session && mayListMatchProgram(*session, refusal))
        chooseRound(desk, std::move(job));
}

RoundJob printing(Printout (*report)(const ReportContext &, int round))
{
    // The job runs after this function has returned, so it holds the report pointer by value and
    // takes the session from the desk at that moment.
    return [report](Desk &desk, int round) {
        desk.print([&] { return report(ReportContext::of(*desk.session()), round); });
    };
}

} // namespace

void viewProgramByTable(Desk &desk)
{
    askForRound(desk, Msg::NoMatchProgramToView, showMatchProgramByTable);
}

void viewProgramByPlayer(Desk &desk)
{
    askForRound(desk, Msg::NoMatchProgramToView, showMatchProgramByPlayer);
}

void printProgramByTable(Desk &desk)
{
    askForRound(desk, Msg::NoMatchProgram, printing(matchProgramByTablePrintout));
}

void printProgramByPlayer(Desk &desk)
{
    askForRound(desk, Msg::NoMatchProgram, printing(matchProgramByPlayerPrintout));
}

void showMatchProgramByTable(Desk &desk, int round)
{
    // As a job this runs with the chooser already closed; the call matters when a direct caller
    // comes while the chooser is open.
    desk.workspace().closeWindow(WindowId::RoundChooser);
    desk.window<ByTableWindow>()->showRound(round, matchProgramByTable);
}

} // namespace tornivo
