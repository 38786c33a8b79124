/*
 * Finds earlier meetings in the schedules of the completed rounds, either by a search for one pair
 * or from a table built once for all pairs. The table does not follow later changes to the
 * tournament.
 */
#include "rounds/meetings.h"

namespace tornivo {

std::vector<int> roundsMet(const Tournament &tournament, int player, int opponent)
{
    std::vector<int> rounds;
    const int completed = tournament.completedRound();
    for (int round = 1; round <= completed; ++round) {
        if (tournament.round(round).schedule(player).opponent == opponent)
            rounds.push_back(round);
    }
    return rounds;
}

Meetings::Meetings(const Tournament &tournament)
    : m_rowLength(tournament.players.size() + 1), m_met(m_rowLength * m_rowLength)
{
    const int completed = tournament.completedRound();
    for (int number = 1; number <= completed; ++number) {
        const Round &round = tournament.round(number);
        for (const PlayerRecord &player : tournament.players) {
            const int opponent = round.schedule(player.number).opponent;
            if (tournament.hasPlayer(opponent))
                m_met[indexOf(player.number, opponent)] = m_met[indexOf(opponent, player.number)] = true;
        }
    }
}

} // namespace tornivo
