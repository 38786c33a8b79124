#pragma once

#include "model/tournament.h"

namespace tornivo {

struct RoundPoints {
    double a = 0;
    double b = 0;

    bool operator==(const RoundPoints &) const = default;
};

/// What a result is worth to each side under the tournament's scoring system.
RoundPoints computeRoundPoints(const TournamentSettings &settings, MatchResult result);

/// Enters the result of a table in use, in place of any earlier one, and gives both players their opponent
/// and points. Neither checks nor saves it.
void storeMatchResult(Tournament &tournament, int round, int table, MatchResult result);

} // namespace tornivo
