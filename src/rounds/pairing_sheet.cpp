/*
 * Keeps the players of a hand-paired round in three places: the waiting list, the tables and the
 * bye. The field itself does not change between rebuilds, and each move takes players out of one
 * place as it puts them in another. When the tournament changes, the sheet is rebuilt and the old
 * entries are replayed on it.
 */
#include "rounds/pairing_sheet.h"

#include <algorithm>
#include <utility>

namespace tornivo {

// The waiting list is a copy of the field, so the field must stay declared before it.
PairingSheet::PairingSheet(const Tournament &tournament)
    : m_round(roundToPair(tournament)), m_field(playersToPair(tournament)), m_waiting(m_field)
{
}

void PairingSheet::follow(const Tournament &tournament)
{
    // A field that shrinks from 10 to 8 players loses table 5, and its two players go on waiting.
    const PairingSheet old = std::exchange(*this, PairingSheet(tournament));
    if (old.m_round != m_round)
        return;
    for (const Match &match : old.m_tables.matches) {
        if (hasTable(match.table) && isWaiting(match.playerA) && isWaiting(match.playerB))
            seat(match);
    }
    if (old.m_bye && needsBye() && isWaiting(*old.m_bye))
        giveBye(*old.m_bye);
}

bool PairingSheet::isWaiting(int player) const
{
    return std::ranges::find(m_waiting, player, &Contender::player) != m_waiting.end();
}

void PairingSheet::seat(const Match &match)
{
    // Keeps the tables in ascending order, whatever order they are entered in.
    m_tables.matches.insert(std::ranges::lower_bound(m_tables.matches, match.table, {}, &Match::table),
                            match);
    stopWaiting(match.playerA);
    stopWaiting(match.playerB);
}

void PairingSheet::giveBye(int player)
{
    m_bye = player;
    stopWaiting(player);
}

void PairingSheet::clearTable(int table)
{
    const auto match = std::ranges::find(m_tables.matches, table, &Match::table);
    if (match == m_tables.matches.end())
        return;
    // Both players are read before the erase, which invalidates the iterator.
    takeBack(match->playerA);
    takeBack(match->playerB);
    m_tables.matches.erase(match);
}

void PairingSheet::clearBye()
{
    if (const std::optional<int> player = std::exchange(m_bye, std::nullopt))
        takeBack(*player);
}

void PairingSheet::stopWaiting(int player)
{
    // The player must be in the list, since the end iterator may not be erased.
    m_waiting.erase(std::ranges::find(m_waiting, player, &Contender::player));
}

void PairingSheet::takeBack(int player)
{
    // The entry comes from the field, because the waiting one was erased.
    m_waiting.push_back(*std::ranges::find(m_field, player, &Contender::player));
}

} // namespace tornivo
