#pragma once

#include "rounds/session.h"
#include "rounds/standings.h"

namespace tornivo {

/// Whether the tournament has current, provisional or before-cut standings to show.
bool hasStandings(const Tournament &tournament, StandingsScope scope);

/// Refuses, under point conversion, between a cut and the end of the round after it.
bool mayViewTiebreakers(Session &session);

/// Refuses a player who is not active.
bool mayViewTiebreakersOf(Session &session, int player);

} // namespace tornivo
