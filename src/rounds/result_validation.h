#pragma once

#include "model/round.h"
#include "model/settings.h"

namespace tornivo {

inline constexpr int duelsToWin = 2;

/// Whether the scoring system's results are single digits that are checked against each other.
bool validatesResults(const TournamentSettings &settings);

/// Whether a match can end with these scores: duels won under point conversion, else points.
bool resultPairAllowed(const TournamentSettings &settings, int a, int b);

/// Whether one side can have this score, whatever the other has.
bool scoreAllowed(const TournamentSettings &settings, int score);

/// The pair is allowed, and leaves room for the drawn duels. A point system has none.
bool resultAllowed(const TournamentSettings &settings, MatchResult result);

} // namespace tornivo
