#pragma once

#include "model/settings.h"

namespace tornivo {

enum class ScoringSystem { Points, Conversion, Uk };

ScoringSystem scoringSystemOf(const TournamentSettings &settings);

/// Switches to the system, with the tiebreaker method that it starts with. The point values stay,
/// but tiebreakers that have none get the usual ones.
void setScoringSystem(TournamentSettings &settings, ScoringSystem system);

/// Gives duels, matches and the bye the points that a new tournament of the settings' system has.
void setUsualPoints(TournamentSettings &settings);

} // namespace tornivo
