#pragma once

#include "rounds/session.h"

namespace tornivo {

/// The cut log's entry for the tournament's last cut.
QString cutLogEntry(const Session &session);
/// The cut log's entry for cancelling a cut after the latest completed round.
QString cancellationLogEntry(const Session &session);

/// Brings back the players whom the last cut put out, and makes the cut before it, if any, the last one.
/// Does not save.
void undoLastCut(Session &session);

} // namespace tornivo
