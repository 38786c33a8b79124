/*
 * Supplies sorted copies of the players who are not deleted, and the remark on why someone left.
 * The copies can be changed without touching the tournament.
 */
#include "reports/roster.h"

#include "texts/name_order.h"

#include <algorithm>

namespace tornivo {

std::vector<PlayerRecord> rosterByNumber(const Tournament &tournament)
{
    // Nothing is sorted here: the number order is that of the stored players.
    std::vector<PlayerRecord> roster = tournament.players;
    std::erase_if(roster, [](const PlayerRecord &player) { return player.status.isDeleted(); });
    return roster;
}

std::vector<PlayerRecord> rosterByName(const Tournament &tournament)
{
    // Starting from number order and sorting stably is what keeps namesakes by number.
    std::vector<PlayerRecord> roster = rosterByNumber(tournament);
    std::ranges::stable_sort(roster, nameLess, &PlayerRecord::name);
    return roster;
}

std::vector<PlayerRecord> rosterByRating(const Tournament &tournament)
{
    std::vector<PlayerRecord> roster = rosterByNumber(tournament);
    std::ranges::stable_sort(roster, std::greater(), &PlayerRecord::rating);
    return roster;
}

QString remarkOn(const PlayerRecord &player, const Texts &texts, int lastDropOutRound)
{
    if (player.status.isActive())
        return {};
    if (player.status.isDeleted())
        return texts[Msg::Deleted];
    if (player.status.hasMissedCut())
        return texts[Msg::MissedTheCut];
    const int round = player.status.dropOutRound();
    // With a limit of 5, leaving after round 5 names the round, while leaving after round 6 reads
    // as removed.
    return round > lastDropOutRound ? texts[Msg::Removed] : texts[Msg::DropOutAfter] + QString::number(round);
}

} // namespace tornivo
