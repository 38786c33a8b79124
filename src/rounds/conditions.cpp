#include "rounds/conditions.h"

namespace tornivo {

bool require(Session &session, bool holds, Msg refusal)
{
    if (!holds)
        session.prompter().tell(session.texts()[refusal]);
    return holds;
}

bool requirePlayers(Session &session)
{
    return require(session, session.tournament().playerCount() > 0, Msg::NoPlayersEnrolled);
}

bool requireSanctioned(Session &session)
{
    return require(session, session.tournament().settings.sanctioned, Msg::NotSanctioned);
}

bool requireCompletedRound(Session &session)
{
    return require(session, session.tournament().completedRound() > 0, Msg::NoRoundsCompleted);
}

} // namespace tornivo
