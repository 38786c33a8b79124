/*
 * Cuts the field to the number of players the organiser asks for. cutField() runs the steps in
 * order: the conditions, a round in progress, a cut already made after this round, the question,
 * and then the cut itself. A step that changes the tournament copies it first and hands the copy
 * to settle() with the result of the save. Each cut or cancellation goes into the cut log together
 * with the tournament.
 */
#include "rounds/cut.h"

#include "rounds/bookkeeping.h"
#include "rounds/conditions.h"
#include "rounds/cut_history.h"
#include "rounds/standings.h"
#include "store/cut_log_file.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

// The first tournament of a double one, or a single one, needs two completed rounds. Tournament 2
// passes this check even with none.
bool mayCut(Session &session)
{
    const Tournament &tournament = session.tournament();
    return requireOrTell(session, tournament.isTournament2 || tournament.completedRound() > 1,
                         Msg::AvailableFromRound2)
           && requireOrWarn(session, !tournament.isDouble(), Msg::NotForDoubleTournament)
           && requireOrWarn(session, !tournament.isOver(), Msg::TournamentIsCompleted);
}

/// False if a round stays in progress.
bool clearRoundInProgress(Session &session)
{
    if (!session.tournament().isRoundInProgress())
        return true;
    const Texts &texts = session.texts();
    QString question = texts[Msg::NewRoundDrawn];
    if (session.tournament().currentRoundHasResults())
        question += texts[Msg::AndResultsHaveBeenEntered];
    question += '\n' + texts[Msg::ConfirmDeletionOfCurrentRound] + "\n\n" + texts[Msg::InvalidCutLosesRound];

    session.prompter().beep();
    // Nothing is deleted before the organiser has confirmed. A refusal and a failed deletion both
    // end the command.
    if (!session.prompter().confirm(question, texts[Msg::DeleteCurrentRoundTitle])
        || !deleteCurrentRound(session))
        return false;
    session.prompter().tell(texts[Msg::CurrentRoundDeleted]);
    return true;
}

/// Saves what has changed since the tournament was `before`, with `entry` added to the log. A log that cannot
/// be added to is reported, but does not keep the tournament from being saved.
ChangeOutcome saveAndLog(Session &session, Tournament before, const QString &entry)
{
    const FileResult<FileChange> log = cutLogWith(session.store(), entry);
    // Tested before the save, so that a log that cannot be replaced is left out of it instead of
    // making it fail. `loggable` is true only if `log` holds a change, which makes *log valid
    // below.
    const WriteResult loggable = log ? checkReplaceable(session.store().path(FileKind::CutLog)) : log.error();
    if (loggable)
        return session.settle(std::move(before), session.save({*log}));
    session.prompter().warn(loggable.error().description);
    return session.settle(std::move(before), session.save());
}

bool isCutAfterLatestRound(const Tournament &tournament)
{
    // The size has to be tested too: without a cut, undoLastCut() leaves size and round at 0, and
    // a tournament 2 with no completed round would match on 0 == 0.
    return tournament.settings.cutSize > 0 && tournament.cutRound == tournament.completedRound();
}

/// False if the organiser cancelled the cut, but it could not be saved.
bool offerToCancelCut(Session &session)
{
    const Texts &texts = session.texts();
    const QString question = texts[Msg::ACutOf] + QString::number(session.tournament().settings.cutSize)
                             + texts[Msg::HasBeenMadeAlready] + '\n' + texts[Msg::ConfirmCancelCut];
    session.prompter().beep();
    // Keeping the old cut is no reason to stop: the command goes on and may cut the field further.
    if (!session.prompter().askYesNo(question, texts[Msg::CancelCutTitle], Buttons::YesNoDefaultNo))
        return true;
    Tournament before = session.tournament();
    undoLastCut(session);
    return saveAndLog(session, std::move(before), cancellationLogEntry(session)) == ChangeOutcome::Made;
}

/// Possible only after players have re-entered.
bool exceedsLastCut(const Tournament &tournament, int qualifiers)
{
    return tournament.settings.cutSize > 0 && qualifiers > tournament.settings.cutSize;
}

std::optional<int> askQualifiers(Session &session)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    Prompter &prompter = session.prompter();
    for (;;) {
        const QString answer = prompter.ask(texts[Msg::EnterQualifiers]);
        if (answer.isEmpty())
            return std::nullopt;
        const std::optional<double> number = parseNumber(answer);
        if (!number)
            prompter.warn(texts[Msg::MustBeNumeric]);
        else if (*number < 1 || *number > tournament.activeCount())
            prompter.warn(texts[Msg::InvalidNumber]);
        else if (exceedsLastCut(tournament, roundToEven(*number)) && !isCutAfterLatestRound(tournament))
            prompter.warn(texts[Msg::CutLargerThanEarlier] + QString::number(tournament.cutRound), {},
                          Icon::Exclamation);
        else
            return roundToEven(*number);
    }
}

void cutTo(Tournament &tournament, int qualifiers)
{
    const Standings ranked = rankedStandings(tournament);
    // Places count from 0, so with 8 qualifiers the first player to go is ranked[8], the ninth.
    for (size_t place = qualifiers; place < ranked.size(); ++place)
        tournament.player(ranked[place].player).status = PlayerStatus::missedCut();
    tournament.settings.cutSize = qualifiers;
    tournament.cutRound = tournament.completedRound();
}

} // namespace

bool cutField(Session &session)
{
    if (!mayCut(session) || !clearRoundInProgress(session))
        return false;
    if (isCutAfterLatestRound(session.tournament()) && !offerToCancelCut(session))
        return false;
    const std::optional<int> qualifiers = askQualifiers(session);
    if (!qualifiers)
        return false;

    // Copied only here, so that taking back this cut does not bring back a round deleted or a cut
    // cancelled above.
    Tournament before = session.tournament();
    if (exceedsLastCut(session.tournament(), *qualifiers))
        undoLastCut(session);
    cutTo(session.tournament(), *qualifiers);
    // The log entry reads the size and round that cutTo() has just set, so it has to be made after
    // the cut.
    if (saveAndLog(session, std::move(before), cutLogEntry(session)) == ChangeOutcome::TakenBack)
        return false;
    session.prompter().tell({});
    return true;
}

} // namespace tornivo
