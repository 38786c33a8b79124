#include "rounds/draw.h"

#include "rounds/bookkeeping.h"
#include "rounds/conditions.h"
#include "rounds/next_round.h"
#include "rounds/restore.h"

namespace tornivo {

namespace {

void tellTournamentIsOver(Session &session)
{
    const TournamentSettings &settings = session.tournament().settings;
    QString text = session.texts()[Msg::TournamentIsOver] + '\n';
    if (settings.rounds < settings.maxRounds)
        text += session.texts()[Msg::HowToIncreaseRounds];
    session.prompter().tell(text);
}

bool confirmNewDraw(Session &session)
{
    const Texts &texts = session.texts();
    Prompter &prompter = session.prompter();
    const int round = session.tournament().currentRound();
    prompter.beep();
    if (session.tournament().currentRoundHasResults()) {
        return prompter.confirm(texts.resultsEnteredLine(round) + texts[Msg::NewDrawDeletesResults],
                                texts[Msg::DeleteRoundWithResultsTitle]);
    }
    return prompter.confirm(texts[Msg::ConfirmNewDrawOfRound] + QString::number(round) + '\n'
                                + texts[Msg::OkDeletesMatchProgram],
                            texts[Msg::NewDrawTitle]);
}

bool setRoundAside(Session &session)
{
    const Texts &texts = session.texts();
    const int round = session.tournament().currentRound();
    const bool hadResults = session.tournament().currentRoundHasResults();
    // The back-up is a write of its own, so that the round is untouched when it cannot be made.
    if (!session.write(matchProgramBackUp(session)) || !deleteCurrentRound(session))
        return false;
    if (hadResults) {
        session.prompter().tell(texts[Msg::ProgramWithResultsForRound] + QString::number(round)
                                    + texts[Msg::HasBeenDeleted],
                                texts[Msg::CurrentRoundDeletedTitle], Icon::Information);
    }
    return true;
}

QString failureText(const Tournament &tournament, PairingFailure failure, const Texts &texts)
{
    if (failure == PairingFailure::NoByeLeft)
        return texts[Msg::DrawFailed];
    const bool mayHaveBeenBadLuck = 2 * tournament.settings.rounds < countPlayersToPair(tournament);
    return texts[Msg::SwissPairingImpossible]
           + (mayHaveBeenBadLuck ? '\n' + texts[Msg::TryAgain] : QString());
}

} // namespace

bool makeWayForDraw(Session &session)
{
    if (session.tournament().isOver()) {
        tellTournamentIsOver(session);
        return false;
    }
    return !session.tournament().isRoundInProgress() || (confirmNewDraw(session) && setRoundAside(session));
}

bool prepareDraw(Session &session)
{
    const bool isNewRound = !session.tournament().isRoundInProgress();
    if (!makeWayForDraw(session))
        return false;
    // A back-up that stays behind does no harm: it does not reach the new round.
    if (isNewRound) {
        session.save({session.store().removal(FileKind::PreviousMatchProgram),
                      session.store().removal(FileKind::PreviousByes)});
    }
    return true;
}

bool offersForceRandom(const Tournament &tournament)
{
    return tournament.completedRound() == 0 && tournament.usesRatings();
}

bool offersMatchPointPairing(const Tournament &tournament)
{
    const TournamentSettings &settings = tournament.settings;
    const bool duelsAndMatchesScore =
        settings.pointConversion && settings.duelWinPoints > 0 && settings.matchWinPoints > 0;
    return tournament.completedRound() > 0 && !tournament.semiDouble
           && (settings.ukScoring || duelsAndMatchesScore);
}

bool offersRandomTables(const Tournament &tournament)
{
    return tournament.completedRound() > 0;
}

bool mayPairByMatchPoints(Session &session)
{
    const TournamentSettings &settings = session.tournament().settings;
    return requireOrWarn(session, settings.ukScoring || settings.matchWinPoints > 0,
                         Msg::MatchWinNeedsPoints);
}

void warnOfSmallField(Session &session)
{
    if (countPlayersToPair(session.tournament()) < 2 * roundToPair(session.tournament()))
        session.prompter().warn(session.texts()[Msg::ProbablyTooFewPlayers]);
}

bool finishDraw(Session &session, const PairingOutcome &outcome)
{
    if (const auto *failure = std::get_if<PairingFailure>(&outcome)) {
        session.prompter().warn(failureText(session.tournament(), *failure, session.texts()));
        return false;
    }
    session.tournament().drawnRounds.push_back(std::get<Pairing>(outcome).round);
    return session.recountRounds();
}

} // namespace tornivo
