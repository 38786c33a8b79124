#include "ui/reports/match_program_commands.h"

#include "reports/match_program.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid_window.h"
#include "ui/reports/round_chooser.h"

#include <array>

namespace tornivo {

namespace {

/// Who sits where in a round, whatever the results.
struct Seating {
    std::vector<std::array<int, 3>> tables;
    std::vector<int> byes;

    bool operator==(const Seating &) const = default;
};

Seating seatingOf(const Tournament &tournament, int round)
{
    Seating seating;
    for (const Match &match : tournament.round(round).matches)
        seating.tables.push_back({match.table, match.playerA, match.playerB});
    for (const PlayerRecord &player : tournament.players) {
        if (tournament.round(round).schedule(player.number).isBye())
            seating.byes.push_back(player.number);
    }
    return seating;
}

/// Closes rather than send players to tables that are no longer theirs.
class MatchProgramWindow : public GridWindow {
public:
    using GridWindow::GridWindow;

    void showRound(int round, Table (*report)(const ReportContext &, int round))
    {
        m_round = round;
        m_seating = seatingOf(tournament(), round);
        setTable(report(ReportContext::of(session()), round));
        desk().workspace().present(this);
    }

    void tournamentChanged() override
    {
        if (m_round > tournament().currentRound() || seatingOf(tournament(), m_round) != m_seating)
            close();
    }

private:
    int m_round = 0;
    Seating m_seating;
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
    desk.workspace().closeWindow(WindowId::RoundChooser);
    desk.window<ByTableWindow>()->showRound(round, matchProgramByTable);
}

} // namespace tornivo
