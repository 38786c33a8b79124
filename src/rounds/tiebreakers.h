#pragma once

#include "model/settings.h"

namespace tornivo {

/// Matches and duels of one player, or the sum of several players'.
struct Tally {
    int matchesPlayed = 0;
    int matchWins = 0;
    int matchDraws = 0;
    int duelsPlayed = 0;
    int duelWins = 0;
    int drawnDuels = 0;

    Tally &operator+=(const Tally &other);

    /// A win counts 1, a draw one half.
    double matchScore() const { return matchWins + matchDraws / 2.0; }
    double duelScore() const { return duelWins + drawnDuels / 2.0; }
    /// From 0 to 1; 0 where nothing was played.
    double matchRatio() const { return matchesPlayed > 0 ? matchScore() / matchesPlayed : 0; }
    double duelRatio() const { return duelsPlayed > 0 ? duelScore() / duelsPlayed : 0; }

    bool operator==(const Tally &) const = default;
};

// The figures of the Win Percentage tiebreakers. A percentage that would divide by zero is 0.
// `roundCount` is the number of rounds that count for the tiebreakers.

int matchTbPoints(const Tally &tally, const TournamentSettings &settings);
/// What an opponent adds: the sanctioning body's variant grants him at least a point for each round.
int countedMatchTbPoints(const Tally &opponent, const TournamentSettings &settings, int roundCount);
/// What the opponents could have scored at the most.
int possibleMatchTbPoints(const Tally &opponents, const TournamentSettings &settings, int roundCount);
double oppMatchWinPct(int oppMatchTbPoints, const Tally &opponents, const TournamentSettings &settings,
                      int roundCount);

int duelTbPoints(const Tally &tally, const TournamentSettings &settings);
double duelWinPct(const Tally &tally, const TournamentSettings &settings);

} // namespace tornivo
