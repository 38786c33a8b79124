#pragma once

#include "reports/printout.h"

#include <optional>

namespace tornivo {

enum class ProgressOrder { ByNumber, ByName };

/// Refuses if no round is completed. Otherwise has the organiser agree to an unfinished report and to its
/// size, and asks for its order. Nothing if it is not to be printed.
std::optional<ProgressOrder> askForProgressReport(Session &session);

/// For each player who is not deleted, a line for each completed round that he took part in.
Printout progressReport(const ReportContext &context, ProgressOrder order);

} // namespace tornivo
