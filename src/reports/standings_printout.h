#pragma once

#include "reports/printout.h"
#include "rounds/standings.h"

namespace tornivo {

/// Final standings have their tiebreakers; until then the organiser is asked.
bool askToPrintTiebreakers(Session &session);

/// The current standings or those before the cut. A point system prints the same with or without tiebreakers.
Printout standingsPrintout(const ReportContext &context, StandingsScope scope, bool withTiebreakers);

} // namespace tornivo
