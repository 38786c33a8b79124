#pragma once

#include "reports/printout.h"
#include "reports/table.h"

namespace tornivo {

/// Tells `refusal` if no round is drawn yet.
bool mayListMatchProgram(Session &session, Msg refusal);

// Each of these takes a round that is drawn.

/// The ordinary byes, the tables with their results so far, then the awarded byes.
Table matchProgramByTable(const ReportContext &context, int round);
/// In the same order. While the round is played, with the points before it; afterwards, with those scored in
/// it.
Printout matchProgramByTablePrintout(const ReportContext &context, int round);

/// Everybody who has a table or a bye, by name. While the round is played, with the points before it.
Table matchProgramByPlayer(const ReportContext &context, int round);
/// The same, but a tournament with half points prints no points.
Printout matchProgramByPlayerPrintout(const ReportContext &context, int round);

} // namespace tornivo
