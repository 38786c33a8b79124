#pragma once

#include "support/tournament_builder.h"

namespace tornivo {

/// A finished tournament of one round, in which players 1, 2, 3... score these points. Player 1 meets
/// player 2, player 3 meets player 4, and so on.
inline Tournament withPoints(const std::vector<int> &points)
{
    const int players = static_cast<int>(points.size());
    std::vector<TournamentBuilder::Pair> pairs;
    for (int player = 1; player < players; player += 2)
        pairs.push_back({player, player + 1, MatchResult{points[player - 1], points[player]}});
    return TournamentBuilder(players, Scoring::Points).rounds(1).round(pairs);
}

/// Makes a double tournament of the two: J100, and then K417.
inline void joinAsDouble(Tournament &first, Tournament &second)
{
    first.code = second.partnerCode = "J100";
    first.partnerCode = second.code;
    second.isTournament2 = true;
}

} // namespace tornivo
