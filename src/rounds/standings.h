#pragma once

#include "model/tournament.h"
#include "rounds/tiebreakers.h"

#include <vector>

namespace tornivo {

enum class StandingsScope {
    Current,     ///< After the last completed round.
    Provisional, ///< With the round in progress.
    BeforeCut,   ///< As they stood at the last cut.
    MatchPoints, ///< By matches won and drawn alone, to pair by. In a point system the same as Current.
};

/// The rounds that a computation counts. Points count from round 1, tiebreakers from `firstTbRound`.
struct CountedRounds {
    int firstTbRound = 1;
    int lastRound = 0;
    int tbRoundCount = 0; ///< The rounds in the denominators of the win percentages.
};

CountedRounds countedRounds(const Tournament &tournament, StandingsScope scope);

/// Whom the player met in the rounds that count for the tiebreakers, in round order.
std::vector<int> countedOpponents(const Tournament &tournament, CountedRounds counted, int player);

struct Standing {
    int player = 0;
    double points = 0; ///< With the points carried into a semi-double tournament.
    double resistance = 0;

    // Sum of Ratios: the sum of match ratios, the own duel score, the sum of duel ratios.
    // Win Percentage: the opponents' match-win, the own duel-win and the opponents' duel-win percentage.
    // 0 in a point system.
    double matchTiebreak = 0;
    double ownDuelValue = 0;
    double duelTiebreak = 0;

    // What those are made of, over the rounds that count for the tiebreakers.
    Tally own;
    Tally opponents;          ///< Win Percentage only.
    int oppMatchTbPoints = 0; ///< Win Percentage only.
    int roundsPlayed = 0;     ///< Rounds with an opponent.
    double playedPoints = 0;  ///< The points without byes and carried points: what he adds to a resistance.
};

using Standings = std::vector<Standing>;

/// Every player record, best first; of two who are equal, the lower number.
Standings computeStandings(const Tournament &tournament, StandingsScope scope = StandingsScope::Current);

/// Those who are given a rank, best first: the active players, and before the cut also those who missed it.
Standings rankedStandings(const Tournament &tournament, StandingsScope scope = StandingsScope::Current);

/// The standings for looking a player up: player n is at index n, and index 0 is unused.
Standings standingsByPlayer(const Tournament &tournament, StandingsScope scope = StandingsScope::Current);

} // namespace tornivo
