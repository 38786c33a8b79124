#pragma once

#include "reports/printout.h"
#include "rounds/performance.h"

namespace tornivo {

/// One page for a player to take home: his rank, and how each of his matches ended.
Printout certificatePrintout(const ReportContext &context, const Performance &performance);

} // namespace tornivo
