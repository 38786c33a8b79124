#pragma once

#include "rounds/session.h"

namespace tornivo {

// Both refuse a round that is complete. They return true if the change was made, and take it back if its
// save fails.

/// Takes back the round in progress: its pairings, results and byes.
bool deleteCurrentRound(Session &session);
/// The same, as the last step of a change that began when the tournament was `before`: a failed save takes
/// back the whole of it.
bool deleteCurrentRound(Session &session, Tournament before);

/// Takes back the results of the round in progress. Its pairings and byes stay.
bool deleteRoundResults(Session &session);

} // namespace tornivo
