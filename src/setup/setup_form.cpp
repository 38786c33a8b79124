/*
 * Turns a tournament's settings into editable text and decides which edits the organiser may make.
 * The toggles change only the form, but the guards they ask act on the session: they warn, and
 * after a confirmation they delete the current round's results. A scoring toggle first passes its
 * guards and then refills the point boxes through switchScoring, so a refusal leaves the form
 * untouched.
 */
#include "setup/setup_form.h"

#include "rounds/bookkeeping.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

using enum SetupField;

void fillPoints(SetupForm &form, const TournamentSettings &settings)
{
    form[DuelWin] = numberText(settings.duelWinPoints);
    form[DuelDraw] = numberText(settings.duelDrawPoints);
    form[DuelUnfinished] = numberText(settings.duelUnfinishedPoints);
    form[MatchWin] = numberText(settings.matchWinPoints);
    form[MatchDraw] = numberText(settings.matchDrawPoints);
    form[MatchUnfinished] = numberText(settings.matchUnfinishedPoints);
    form[Bye] = numberText(settings.byePoints);
}

// Works on default settings rather than the tournament's, so every point value typed or stored for
// the former system is replaced in the form. The system has to be set before the points, which are
// chosen by it.
void switchScoring(SetupForm &form, ScoringSystem system)
{
    constexpr int byeOfThreeDuelsWon = 9;
    TournamentSettings usual;
    setScoringSystem(usual, system);
    setUsualPoints(usual);
    // Differs from setUsualPoints, which gives a point system a bye of 6: here it is three duels
    // won at 3 points each, 9.
    if (system == ScoringSystem::Points)
        usual.byePoints = byeOfThreeDuelsWon;
    fillPoints(form, usual);
    form.scoring = system;
    form.scoringToggled = true;
}

bool deleteResultsIfConfirmed(Session &session, const QString &question, Msg title, Icon icon, Msg done)
{
    const Texts &texts = session.texts();
    // The deletion runs only after a yes. False therefore means either that the organiser declined
    // or that the deletion failed, and callers treat both as no permission.
    if (!session.prompter().confirm(texts.resultsEnteredLine(1) + question, texts[title], icon)
        || !deleteRoundResults(session))
        return false;
    session.prompter().tell(texts[done]);
    return true;
}

bool clearResultsForScoring(Session &session)
{
    if (!session.tournament().currentRoundHasResults())
        return true;
    const Texts &texts = session.texts();
    session.prompter().beep();
    return deleteResultsIfConfirmed(
        session, texts[Msg::ScoringChangeDeletesResults] + "\n\n" + texts[Msg::DoYouAccept],
        Msg::LateScoringChangeTitle, Icon::Question, Msg::Round1ResultsDeleted);
}

/// `tooLate` is the refusal once a round is completed.
bool scoringIsOpen(Session &session, const QString &tooLate)
{
    const Tournament &tournament = session.tournament();
    if (!tournament.isDouble() && tournament.completedRound() == 0)
        return true;
    const Texts &texts = session.texts();
    const QString inDouble = texts[Msg::CannotChangeScoring] + '\n' + texts[Msg::InDoubleTournament];
    session.prompter().warn(tournament.isDouble() ? inDouble : tooLate, {}, Icon::Exclamation);
    return false;
}

} // namespace

// Fills an entry for every SetupField, the seven point values through resetScoring. The const
// operator[] depends on this, since it reads with at(), which throws for a missing key.
SetupForm SetupForm::of(const Tournament &tournament)
{
    const TournamentSettings &settings = tournament.settings;
    SetupForm form{.ratingAdjusting = settings.ratingAdjusting, .sanctioned = settings.sanctioned};
    form[MaxPlayers] = numberText(tournament.playerLimit());
    form[Name] = settings.tournamentName;
    form[Rounds] = numberText(settings.rounds);
    form[MaxDuels] = numberText(settings.maxDuels);
    form.resetScoring(settings);
    form[EventId] = settings.sanctioned ? settings.eventId : notApplicable;
    form[NumberingSystem] = settings.sanctioned ? settings.numberingSystem : notApplicable;
    return form;
}

bool SetupForm::uses(SetupField field) const
{
    // Rests on the order of SetupField, where the three duel values come before MatchWin. Points
    // uses only those three, Conversion all six and Uk none; fields that are not point values, the
    // bye among them, are used by every system.
    if (!isPointValue(field) || scoring == ScoringSystem::Conversion)
        return true;
    return scoring == ScoringSystem::Points && field < MatchWin;
}

void SetupForm::resetScoring(const TournamentSettings &settings)
{
    scoring = scoringSystemOf(settings);
    scoringToggled = false;
    fillPoints(*this, settings);
}

bool isPointValue(SetupField field)
{
    return field >= DuelWin && field <= MatchUnfinished;
}

QString boundedRounds(const Tournament &tournament, const QString &typed)
{
    const std::optional<double> rounds = parseNumber(typed);
    if (!rounds)
        return typed;
    // A number below 1 also goes to the maximum: with at most 10 rounds, both 0 and 12 become 10.
    // With 3 rounds completed, 2 becomes 3. Text that is no number is returned as typed.
    if (*rounds < 1 || *rounds > tournament.settings.maxRounds)
        return numberText(tournament.settings.maxRounds);
    return *rounds < tournament.completedRound() ? numberText(tournament.completedRound()) : typed;
}

bool isUnfinishedRounds(const Tournament &tournament, const QString &typed)
{
    // A further digit makes at least ten times the number, so 1 is unfinished if 10 rounds are
    // allowed, while 2 would need 20. Empty text becomes 0 and fails the first test, as does a
    // missing number, because an empty optional compares below any value.
    const std::optional<int> leastCompletion = parseWholeNumber(typed + '0');
    return leastCompletion > 0 && leastCompletion <= tournament.settings.maxRounds;
}

// Refused means that a completed round rules the change out; Declined means that results stood in
// the way and were not deleted.
PointsAccess requestPointsChange(Session &session, const SetupForm &form)
{
    const Texts &texts = session.texts();
    if (session.tournament().completedRound() > 0) {
        session.prompter().warn(texts[Msg::CannotChangePointValues]);
        return PointsAccess::Refused;
    }
    // A point system's results are the points themselves, whatever a duel is said to be worth.
    const bool granted =
        form.scoring == ScoringSystem::Points || !session.tournament().currentRoundHasResults()
        || deleteResultsIfConfirmed(session, texts[Msg::AcceptDeletionOfResults], Msg::LatePointsChangeTitle,
                                    Icon::Exclamation, Msg::ResultsDeleted);
    return granted ? PointsAccess::Granted : PointsAccess::Declined;
}

bool mayChangeScoring(Session &session)
{
    // Asked in this order so that the organiser is not offered a deletion for a change that is
    // closed anyway.
    return scoringIsOpen(session, session.texts()[Msg::CannotChangeScoringNow])
           && clearResultsForScoring(session);
}

void togglePointConversion(Session &session, SetupForm &form)
{
    const Texts &texts = session.texts();
    if (!scoringIsOpen(session, texts[Msg::CannotChangeScoring] + '\n' + texts[Msg::InMiddleOfTournament]))
        return;
    const bool converting = form.scoring != ScoringSystem::Points;
    // A semiDouble tournament cannot leave conversion, so it gets a beep before any results are
    // put at risk. Uk counts as converting here, and toggling from it leads to Points.
    if (converting && session.tournament().semiDouble)
        session.prompter().beep();
    else if (clearResultsForScoring(session))
        switchScoring(form, converting ? ScoringSystem::Points : ScoringSystem::Conversion);
}

void toggleUkScoring(Session &session, SetupForm &form)
{
    // Switching Uk off leads to Conversion, even if the form was on Points before Uk was switched
    // on.
    if (mayChangeScoring(session))
        switchScoring(form,
                      form.scoring == ScoringSystem::Uk ? ScoringSystem::Conversion : ScoringSystem::Uk);
}

void toggleSanctioned(Session &session, SetupForm &form)
{
    form.sanctioned = !form.sanctioned;
    if (!form.sanctioned) {
        form[EventId] = form[NumberingSystem] = notApplicable;
        return;
    }
    if (session.tournament().playerCount() > 0)
        session.prompter().warn(session.texts()[Msg::CheckPlayerIds]);
    // Only the placeholder is replaced, so text already in the boxes survives. The event id starts
    // out empty, while the numbering system comes back from the tournament's settings.
    if (form[EventId] == notApplicable)
        form[EventId] = "";
    if (form[NumberingSystem] == notApplicable)
        form[NumberingSystem] = session.tournament().settings.numberingSystem;
}

} // namespace tornivo
