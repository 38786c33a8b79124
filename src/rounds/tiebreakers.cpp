/*
 * Turns tallies of matches and duels into tiebreaker points and percentages. Points weigh wins and
 * draws with the values in the settings, and each percentage sets them against what winning
 * everything would have given.
 */
#include "rounds/tiebreakers.h"

#include <algorithm>

namespace tornivo {

namespace {

double percentage(double part, double whole)
{
    return whole > 0 ? part / whole * 100 : 0;
}

} // namespace

Tally &Tally::operator+=(const Tally &other)
{
    matchesPlayed += other.matchesPlayed;
    matchWins += other.matchWins;
    matchDraws += other.matchDraws;
    duelsPlayed += other.duelsPlayed;
    duelWins += other.duelWins;
    drawnDuels += other.drawnDuels;
    return *this;
}

int matchTbPoints(const Tally &tally, const TournamentSettings &settings)
{
    return tally.matchWins * settings.tbMatchWinPoints + tally.matchDraws * settings.tbMatchDrawPoints;
}

int countedMatchTbPoints(const Tally &opponent, const TournamentSettings &settings, int roundCount)
{
    // The floor is meant for one opponent's tally, before any summing: with 5 rounds, 3 points
    // count as 5.
    const int minimum = settings.matchWinVariant == MatchWinVariant::SanctioningBody ? roundCount : 0;
    return std::max(matchTbPoints(opponent, settings), minimum);
}

int possibleMatchTbPoints(const Tally &opponents, const TournamentSettings &settings, int roundCount)
{
    const bool assumesAllRounds = settings.matchWinVariant == MatchWinVariant::SanctioningBody;
    // The sanctioning body's variant assumes an opponent for each round, each with a match in
    // every round: 4 rounds make 16 matches, so 48 points at 3 a win.
    return (assumesAllRounds ? roundCount * roundCount : opponents.matchesPlayed) * settings.tbMatchWinPoints;
}

double oppMatchWinPct(int oppMatchTbPoints, const Tally &opponents, const TournamentSettings &settings,
                      int roundCount)
{
    return percentage(oppMatchTbPoints, possibleMatchTbPoints(opponents, settings, roundCount));
}

int duelTbPoints(const Tally &tally, const TournamentSettings &settings)
{
    return tally.duelWins * settings.tbDuelWinPoints + tally.drawnDuels * settings.tbDuelDrawPoints;
}

double duelWinPct(const Tally &tally, const TournamentSettings &settings)
{
    // With 3 points for a win and 1 for a draw, 2 wins and a draw in 4 duels give 7 of 12, about
    // 58.3.
    return percentage(duelTbPoints(tally, settings), tally.duelsPlayed * settings.tbDuelWinPoints);
}

} // namespace tornivo
