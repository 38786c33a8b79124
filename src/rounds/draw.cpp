/*
 * Takes a draw from the organiser's consent to the saved round. consentToDraw() comes first and
 * changes nothing; the offers and warnings help to choose the options; finishDraw() takes the
 * outcome of the pairing and is the one place here where the tournament changes. The consent holds
 * a copy of the round to be replaced, so a caller can pass it in again and the organiser is asked
 * anew only if that round has changed.
 */
#include "rounds/draw.h"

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

/// What a consent given now is for.
DrawConsent consentFor(const Tournament &tournament)
{
    // The whole round is copied, not just its number. If another result is entered after the
    // organiser agreed, the copies differ and the old consent no longer counts.
    return {tournament.isRoundInProgress() ? std::optional(tournament.latestRound()) : std::nullopt};
}

FileChanges backUpChanges(const Session &session)
{
    if (session.tournament().isRoundInProgress())
        return matchProgramBackUp(session);
    // A new round cannot be restored to the pairing of the round before.
    return {session.store().removal(FileKind::PreviousMatchProgram),
            session.store().removal(FileKind::PreviousByes)};
}

void tellRoundDeleted(Session &session, int round)
{
    const Texts &texts = session.texts();
    session.prompter().tell(texts[Msg::ProgramWithResultsForRound] + QString::number(round)
                                + texts[Msg::HasBeenDeleted],
                            texts[Msg::CurrentRoundDeletedTitle], Icon::Information);
}

QString failureText(const Tournament &tournament, PairingFailure failure, const Texts &texts)
{
    if (failure == PairingFailure::NoByeLeft)
        return texts[Msg::DrawFailed];
    // Another try is suggested only if the field is large for the number of rounds. With 5 rounds,
    // 16 players get the hint (10 < 16), but 8 do not.
    const bool mayHaveBeenBadLuck = 2 * tournament.settings.rounds < countPlayersToPair(tournament);
    return texts[Msg::SwissPairingImpossible]
           + (mayHaveBeenBadLuck ? '\n' + texts[Msg::TryAgain] : QString());
}

} // namespace

std::optional<DrawConsent> consentToDraw(Session &session, const std::optional<DrawConsent> &given)
{
    const Tournament &tournament = session.tournament();
    if (tournament.isOver()) {
        tellTournamentIsOver(session);
        return std::nullopt;
    }
    DrawConsent consent = consentFor(tournament);
    // The next round replaces nothing and needs no question. An empty `given` equals no consent,
    // so a round in progress then always leads to the question.
    if (consent == given || !consent.replacing || confirmNewDraw(session))
        return consent;
    return std::nullopt;
}

bool offersForceRandom(const Tournament &tournament)
{
    // Without ratings the first round is drawn by lot anyway, so the option would make no
    // difference.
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
    // Only those who need a table or the bye count. For round 4 the warning comes with 7 players,
    // but not with 8.
    if (countPlayersToPair(session.tournament()) < 2 * roundToPair(session.tournament()))
        session.prompter().warn(session.texts()[Msg::ProbablyTooFewPlayers]);
}

bool finishDraw(Session &session, const PairingOutcome &outcome)
{
    if (const auto *failure = std::get_if<PairingFailure>(&outcome)) {
        session.prompter().warn(failureText(session.tournament(), *failure, session.texts()));
        return false;
    }
    Tournament &tournament = session.tournament();
    // Serves twice: settle() gets it to take the change back, and the message at the end needs the
    // replaced round. It must therefore not be moved from.
    const Tournament before = tournament;
    // Has to come before the round is dropped, since backUpChanges() looks at the round in
    // progress to choose between backing it up and removing the old back-up.
    FileChanges backUp = backUpChanges(session);
    // Dropped before the new round is added, which thereby gets the same number instead of
    // following it.
    tournament.dropRoundInProgress();
    tournament.drawnRounds.push_back(std::get<Pairing>(outcome).round);
    // Were it left to the next save, a round replaced would be in neither file.
    if (session.settle(before, session.recountRounds(std::move(backUp))) == ChangeOutcome::TakenBack)
        return false;
    // Told only once the save stands, because a change taken back has deleted nothing.
    if (before.isRoundInProgress() && before.currentRoundHasResults())
        tellRoundDeleted(session, before.currentRound());
    return true;
}

} // namespace tornivo
