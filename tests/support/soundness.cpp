/*
 * Holds each player's schedule entry against the match program, for the rounds up to the current
 * one, and reports the first disagreement.
 */
#include "support/soundness.h"

namespace tornivo {

namespace {

bool agrees(const Round &round, int player)
{
    const ScheduleEntry entry = round.schedule(player);
    const Match *match = round.matchOf(player);
    if (!match)
        return entry.isBye() || entry == ScheduleEntry();
    if (match->result)
        return entry.opponent == match->opponentOf(player);
    // Until there is a result, the entry may leave the opponent at 0 or already name the right
    // one, but it must not hold points.
    return entry.roundPoints == 0 && (entry.opponent == 0 || entry.opponent == match->opponentOf(player));
}

} // namespace

testing::AssertionResult isSound(const Tournament &tournament)
{
    for (int round = 1; round <= tournament.currentRound(); ++round) {
        for (const PlayerRecord &player : tournament.players) {
            if (!agrees(tournament.round(round), player.number))
                return testing::AssertionFailure()
                       << "round " << round << " disagrees on player " << player.number;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace tornivo
