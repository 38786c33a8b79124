/*
 * Builds the table list and the player list for entering results, both in one pass over the
 * matches of a round, so that they cover the same tables.
 */
#include "reports/result_lists.h"

#include "texts/fields.h"
#include "texts/name_order.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

QString tableLine(const TournamentSettings &settings, const Round &round, const Match &match)
{
    const QString table = rightAligned(match.table, 3);
    const double a = round.schedule(match.playerA).roundPoints;
    const double b = round.schedule(match.playerB).roundPoints;
    // A score of 0-0 is shown only if a result was entered and points are not converted; otherwise
    // the table number stands alone. Table 7 with 2 points to 1 reads "  7  2-1".
    const bool showsPoints = a > 0 || b > 0 || (match.result && !settings.pointConversion);
    return showsPoints ? table + ' ' + rightAligned(a, 2) + '-' + numberText(b) : table;
}

} // namespace

ResultLists resultLists(const Tournament &tournament, int round, bool outstandingOnly)
{
    const Round &listed = tournament.round(round);
    ResultLists lists;
    for (const Match &match : listed.matches) {
        if (outstandingOnly && match.result)
            continue;
        lists.tables.push_back({tableLine(tournament.settings, listed, match), match.table});
        for (const int player : {match.playerA, match.playerB})
            lists.players.push_back({tournament.player(player).name, player});
    }
    // The tables keep the order of the matches; only the players are sorted, and namesakes stay in
    // the order in which they were added.
    std::ranges::stable_sort(lists.players, nameLess, &RecordLine::text);
    return lists;
}

} // namespace tornivo
