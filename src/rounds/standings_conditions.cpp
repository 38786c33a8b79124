/*
 * Decides which standings and tiebreakers can be shown in the tournament's present state.
 */
#include "rounds/standings_conditions.h"

#include "rounds/conditions.h"

namespace tornivo {

bool hasStandings(const Tournament &tournament, StandingsScope scope)
{
    if (scope == StandingsScope::BeforeCut)
        return tournament.cutRound > 0;
    return tournament.completedRound() > 0 && !(scope == StandingsScope::Provisional && tournament.isOver());
}

bool mayViewTiebreakers(Session &session)
{
    const Tournament &tournament = session.tournament();
    // With a cut after round 5 this holds while 5 rounds are completed and ends with the sixth.
    // Without point conversion it refuses nothing.
    const bool justCut = tournament.cutRound > 0 && tournament.completedRound() <= tournament.cutRound;
    return requireOrWarn(session, !justCut || !tournament.settings.pointConversion, Msg::NoRoundsCompleted);
}

bool mayViewTiebreakersOf(Session &session, int player)
{
    return requireOrWarn(session, session.tournament().player(player).status.isActive(),
                         Msg::PlayerNotActive);
}

} // namespace tornivo
