#pragma once

#include "rounds/session.h"

namespace tornivo {

// Both refuse a round that is complete. They return true if the change was made and saved.

/// Takes back the round in progress: its pairings, results and byes.
bool deleteCurrentRound(Session &session);

/// Takes back the results of the round in progress. Its pairings and byes stay.
bool deleteRoundResults(Session &session);

} // namespace tornivo
