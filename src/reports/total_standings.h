#pragma once

#include "reports/printout.h"
#include "reports/table.h"
#include "rounds/double_totals.h"

namespace tornivo {

/// The totals of a double tournament, beside the figures of each of its halves.
Table totalStandingsTable(const ReportContext &context, const CombinedStandings &combined);

/// Under point conversion the page has room for the totals only.
Printout totalStandingsPrintout(const ReportContext &context, const CombinedStandings &combined);

} // namespace tornivo
