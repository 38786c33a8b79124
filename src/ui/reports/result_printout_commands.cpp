/*
 * Prints the standings, current or before the cut, and the progress report, each from a job that
 * is given to desk.print() after the checks.
 */
#include "ui/reports/result_printout_commands.h"

#include "reports/progress_report.h"
#include "reports/standings_printout.h"
#include "rounds/conditions.h"
#include "ui/kit/desk.h"

namespace tornivo {

namespace {

void printStandingsOf(Desk &desk, StandingsScope scope)
{
    Session *session = desk.requireSession(Msg::NoRoundsCompleted);
    if (!session || !requireCompletedRound(*session))
        return;
    desk.print([&] {
        // Asked within the job, so not before a completed round is known to exist.
        const bool withTiebreakers = askToPrintTiebreakers(*session);
        return standingsPrintout(ReportContext::of(*session), scope, withTiebreakers);
    });
}

} // namespace

void printStandings(Desk &desk)
{
    printStandingsOf(desk, StandingsScope::Current);
}

void printStandingsBeforeCut(Desk &desk)
{
    printStandingsOf(desk, StandingsScope::BeforeCut);
}

void printProgressReport(Desk &desk)
{
    Session *session = desk.requireSession();
    // Here the question comes before the job, as there is nothing to print without an order. A
    // null session skips both.
    if (const std::optional<ProgressOrder> order = session ? askForProgressReport(*session) : std::nullopt)
        desk.print([&] { return progressReport(ReportContext::of(*session), *order); });
}

} // namespace tornivo
