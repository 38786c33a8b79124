#pragma once

#include "reports/report_context.h"
#include "reports/table.h"
#include "rounds/standings.h"

namespace tornivo {

/// The ranked players, with the columns of the tournament's scoring system. A row's record is its player.
Table standingsTable(const ReportContext &context, StandingsScope scope);

/// The lines that explain the table.
QString standingsLegend(const ReportContext &context, StandingsScope scope);

/// Matches played, won and drawn: "5/3/1".
QString matchRecordText(const Tally &tally);

} // namespace tornivo
