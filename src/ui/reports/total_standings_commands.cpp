/*
 * Combines the totals of a double tournament, then shows or prints them. Viewing and printing take
 * the same steps, each behind its own condition, and end quietly when the combination is empty.
 */
#include "ui/reports/total_standings_commands.h"

#include "reports/total_standings.h"
#include "ui/kit/desk.h"
#include "ui/kit/grid_window.h"

namespace tornivo {

void viewTotalStandings(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayViewDoubleTotals(*session))
        return;
    const CombinedStandings combined = combineDoubleTotals(*session);
    if (combined.empty())
        return;
    // With point conversion the window is 600 wide instead of 507.
    const QSize size(session->tournament().settings.pointConversion ? 600 : 507, 351);
    showTable(desk, WindowId::TotalStandings, size,
              totalStandingsTable(ReportContext::of(*session), combined));
}

void printTotalStandings(Desk &desk)
{
    Session *session = desk.requireSession();
    if (!session || !mayPrintDoubleTotals(*session))
        return;
    const CombinedStandings combined = combineDoubleTotals(*session);
    if (!combined.empty())
        desk.print([&] { return totalStandingsPrintout(ReportContext::of(*session), combined); });
}

} // namespace tornivo
