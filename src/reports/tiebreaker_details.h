#pragma once

#include "reports/report_context.h"
#include "reports/table.h"
#include "rounds/standings.h"

#include <optional>

namespace tornivo {

/// How a player's tiebreakers in the current or before-cut standings are made up, opponent by opponent.
/// Without a player, only the headings.
Table tiebreakerDetails(const ReportContext &context, StandingsScope scope, std::optional<int> player);

/// The help text that goes with the table.
QString tiebreakerExplanation(const ReportContext &context);

} // namespace tornivo
