/*
 * Passes a condition back to the caller unchanged and, when it fails, gives the organiser the
 * refusal on the way. Commands can therefore chain several of these with &&, and the organiser
 * gets just the first refusal that applies.
 */
#include "rounds/conditions.h"

namespace tornivo {

bool requireOrTell(Session &session, bool holds, Msg refusal)
{
    if (!holds)
        session.prompter().tell(session.texts()[refusal]);
    return holds;
}

bool requireOrWarn(Session &session, bool holds, Msg refusal)
{
    if (!holds)
        session.prompter().warn(session.texts()[refusal]);
    return holds;
}

bool requirePlayers(Session &session)
{
    return requireOrTell(session, session.tournament().playerCount() > 0, Msg::NoPlayersEnrolled);
}

bool requireSanctioned(Session &session)
{
    return requireOrTell(session, session.tournament().settings.sanctioned, Msg::NotSanctioned);
}

bool requireCompletedRound(Session &session)
{
    return requireOrTell(session, session.tournament().completedRound() > 0, Msg::NoRoundsCompleted);
}

} // namespace tornivo
