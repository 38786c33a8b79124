#pragma once

#include "reports/printout.h"
#include "reports/reported_matches.h"
#include "reports/table.h"

namespace tornivo {

enum class ReportLayout { OneColumn, ThreeColumns };

bool mayReportSanctionedMatches(Session &session);

/// Asks until the answer is a layout. Nothing if the organiser gives up.
std::optional<ReportLayout> askReportLayout(Session &session);

/// Three matches to a row, those of a round in progress too.
Table sanctionedReportTable(const ReportContext &context, const ReportedMatches &playoff);

/// The completed rounds, then the playoff.
Printout sanctionedReportPrintout(const ReportContext &context, const ReportedMatches &playoff,
                                  ReportLayout layout);

} // namespace tornivo
