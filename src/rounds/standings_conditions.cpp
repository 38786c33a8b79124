#include "rounds/standings_conditions.h"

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
    const bool justCut = tournament.cutRound > 0 && tournament.completedRound() <= tournament.cutRound;
    if (!justCut || !tournament.settings.pointConversion)
        return true;
    session.prompter().warn(session.texts()[Msg::NoRoundsCompleted]);
    return false;
}

bool mayViewTiebreakersOf(Session &session, int player)
{
    if (session.tournament().player(player).status.isActive())
        return true;
    session.prompter().warn(session.texts()[Msg::PlayerNotActive]);
    return false;
}

} // namespace tornivo
