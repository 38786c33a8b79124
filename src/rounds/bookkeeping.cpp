/*
 * Takes back the round in progress, or only its results. The session's tournament is changed
 * directly, and settle() then gets a copy from before the change, to return to if the save fails.
 */
#include "rounds/bookkeeping.h"

namespace tornivo {

namespace {

bool requireRoundInProgress(Session &session, const QString &refusal)
{
    if (session.tournament().isRoundInProgress())
        return true;
    session.prompter().warn(refusal + "\nPlease disregard confirmation messages");
    return false;
}

} // namespace

bool deleteCurrentRound(Session &session)
{
    // The parameter is taken by value, so the tournament is copied before anything is dropped.
    return deleteCurrentRound(session, session.tournament());
}

bool deleteCurrentRound(Session &session, Tournament before)
{
    Tournament &tournament = session.tournament();
    // Without a round there is nothing to delete, and no warning is given.
    if (tournament.currentRound() == 0
        || !requireRoundInProgress(session, "A completed round cannot be deleted"))
        return false;
    tournament.dropRoundInProgress();
    return session.settle(std::move(before), session.recountRounds()) == ChangeOutcome::Made;
}

bool deleteRoundResults(Session &session)
{
    if (!requireRoundInProgress(session, "Results in a completed round cannot be deleted"))
        return false;
    const Tournament before = session.tournament();
    Round &round = session.tournament().latestRound();
    for (Match &match : round.matches) {
        match.result.reset();
        // The opponent is written back unchanged, so the pairing survives; only the value beside
        // him returns to 0.
        for (const int player : {match.playerA, match.playerB})
            round.setSchedule(player, {round.schedule(player).opponent, 0});
    }
    return session.settle(before, session.recountRounds()) == ChangeOutcome::Made;
}

} // namespace tornivo
