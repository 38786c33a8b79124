/*
 * Settles who takes part in the next pairing and turns finished matches into a round. Both sides
 * use the same round number and the same awarded byes, so a player left out of the contenders for
 * an awarded bye gets it in makeRound().
 */
#include "rounds/next_round.h"

#include <algorithm>

namespace tornivo {

int roundToPair(const Tournament &tournament)
{
    return tournament.completedRound() + 1;
}

bool isToBePaired(const PlayerRecord &player, int round)
{
    return player.status.isActive() && !player.hasAwardedBye(round);
}

Contenders playersToPair(const Tournament &tournament, StandingsScope scope)
{
    const int round = roundToPair(tournament);
    Contenders contenders;
    for (const Standing &standing : computeStandings(tournament, scope)) {
        // Skipping players keeps the order of the standings, on which pairing by score groups
        // relies.
        if (isToBePaired(tournament.player(standing.player), round))
            contenders.push_back({standing.player, standing.points});
    }
    return contenders;
}

int countPlayersToPair(const Tournament &tournament)
{
    const int round = roundToPair(tournament);
    return static_cast<int>(std::ranges::count_if(
        tournament.players, [=](const PlayerRecord &player) { return isToBePaired(player, round); }));
}

Round makeRound(const Tournament &tournament, std::vector<Match> matches, std::optional<int> bye)
{
    const int number = roundToPair(tournament);
    Round round;
    round.matches = std::move(matches);
    for (const PlayerRecord &player : tournament.players) {
        // An empty `bye` equals no player number. An awarded bye goes only to active players, so
        // one who has left gets none.
        if (player.number == bye || (player.status.isActive() && player.hasAwardedBye(number)))
            round.giveBye(player.number, tournament.settings.byePoints);
    }
    return round;
}

} // namespace tornivo
