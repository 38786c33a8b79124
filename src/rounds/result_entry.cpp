/*
 * Takes one typed result from the entry boxes to the stored points of a match. enterResult finds
 * the round and the match, checks the scores and asks for confirmation where points or a cut are
 * at stake; nothing is changed until all of that has passed. A stage that fails returns at once
 * with an outcome that names the box to go back to, or the refusal. findRound and findMatch only
 * look things up, so they can be called before a result is typed.
 */
#include "rounds/result_entry.h"

#include "rounds/conditions.h"
#include "rounds/result_validation.h"
#include "rounds/scoring.h"
#include "texts/numbers.h"

#include <variant>

namespace tornivo {

namespace {

/// A box that is yet to be filled in gets the focus in silence; a wrong number beeps.
EntryOutcome askAgain(Session &session, const QString &typed, EntryOutcome outcome)
{
    // Only text that parses as a number beeps; for any other the outcome is returned in silence.
    if (parseNumber(typed))
        session.prompter().beep();
    return outcome;
}

std::variant<MatchResult, EntryOutcome> checkResult(Session &session, const TypedResult &typed)
{
    const TournamentSettings &settings = session.tournament().settings;
    // Two empty boxes are no result, whereas a typed 0 in either lets the check go on.
    if (typed.a.isEmpty() && typed.b.isEmpty())
        return EntryOutcome::NeedsScoreA;
    const QString textA = typed.a.isEmpty() ? "0" : typed.a;
    const QString textB = typed.b.isEmpty() ? "0" : typed.b;

    const auto isUnusable = [&](const QString &text) {
        const std::optional<double> score = parseNumber(text);
        // Under UK scoring a score above 2 leads back to its own box. Under other settings it
        // passes here, and resultAllowed judges the pair as a whole.
        return !score || (settings.ukScoring && *score > duelsToWin);
    };
    if (isUnusable(textA))
        return askAgain(session, textA, EntryOutcome::NeedsScoreA);
    if (isUnusable(textB))
        return askAgain(session, textB, EntryOutcome::NeedsScoreB);

    // A number that parseNumber took but parseWholeNumber does not leaves its side empty, and the
    // result is refused below.
    const std::optional<int> a = parseWholeNumber(textA);
    const std::optional<int> b = parseWholeNumber(textB);
    // Without point conversion the box for drawn duels is ignored. With it, text that is no whole
    // number counts as 0.
    const int drawnDuels = settings.pointConversion ? parseWholeNumber(typed.drawnDuels).value_or(0) : 0;
    if (a && b && resultAllowed(settings, {*a, *b, drawnDuels}))
        return MatchResult{*a, *b, drawnDuels};
    session.prompter().beep();
    return EntryOutcome::Refused;
}

bool confirmChangeInCurrentRound(Session &session, const Match &match)
{
    const Round &round = session.tournament().latestRound();
    // The points decide, not the presence of a result: an earlier 0 - 0 that gave neither side
    // points is replaced without a question.
    if (round.schedule(match.playerA).roundPoints <= 0 && round.schedule(match.playerB).roundPoints <= 0)
        return true;
    session.prompter().beep();
    return session.prompter().confirm(session.texts()[Msg::ConfirmChangeOfPreviousResult],
                                      session.texts()[Msg::ChangeOfResultTitle]);
}

bool confirmChangeInPreviousRound(Session &session, int round)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    // With a cut after round 3, a change in round 4 passes at once, while rounds 1 to 3 need a
    // confirmation.
    if (round > tournament.cutRound)
        return true;
    // Once a round after the cut is completed, the advice says that the cut can no longer be
    // changed; until then it says that it may be.
    const QString advice = tournament.cutRound < tournament.completedRound()
                               ? texts[Msg::CannotChangeCutAfterRound] + numberText(tournament.cutRound)
                               : texts[Msg::MayChangeCut];
    session.prompter().beep();
    return session.prompter().confirm(texts[Msg::ChangingResultBeforeCut] + advice, {}, Icon::Exclamation);
}

} // namespace

bool mayEnterResults(Session &session)
{
    return requireOrTell(session, session.tournament().currentRound() > 0, Msg::NoMatchProgram);
}

std::optional<int> findRound(const Tournament &tournament, const TypedMatch &typed)
{
    const int current = tournament.currentRound();
    const int round = typed.previousRound ? parseWholeNumber(*typed.previousRound).value_or(0) : current;
    // In round 5, a typed previous round may be 1 to 4, and no typed round means 5. Text that is
    // no whole number becomes 0 and fails the lower limit, as does the current round before the
    // first draw.
    const int latest = typed.previousRound ? current - 1 : current;
    return round >= 1 && round <= latest ? std::optional(round) : std::nullopt;
}

const Match *findMatch(const Tournament &tournament, const TypedMatch &typed)
{
    const std::optional<int> round = findRound(tournament, typed);
    const std::optional<int> table = parseWholeNumber(typed.table);
    return round && table ? tournament.round(*round).matchAt(*table) : nullptr;
}

EntryOutcome enterResult(Session &session, const TypedMatch &typedMatch, const TypedResult &typedResult,
                         AutoSave autoSave)
{
    Tournament &tournament = session.tournament();
    const std::optional<int> round = findRound(tournament, typedMatch);
    if (!round)
        return askAgain(session, typedMatch.previousRound.value_or(QString()), EntryOutcome::NeedsRound);
    const Match *match = findMatch(tournament, typedMatch);
    if (!match)
        return askAgain(session, typedMatch.table, EntryOutcome::NeedsTable);
    const auto checked = checkResult(session, typedResult);
    if (const auto *fault = std::get_if<EntryOutcome>(&checked))
        return *fault;

    const bool confirmed = typedMatch.previousRound ? confirmChangeInPreviousRound(session, *round)
                                                    : confirmChangeInCurrentRound(session, *match);
    if (!confirmed)
        return EntryOutcome::Cancelled;
    // Taken after the confirmation and before the store, this copy is what settle goes back to.
    // With Auto Save off it is not used.
    const Tournament before = tournament;
    storeMatchResult(tournament, *round, match->table, std::get<MatchResult>(checked));
    if (autoSave == AutoSave::Off) {
        session.announceChange();
        return EntryOutcome::Stored;
    }
    return session.settle(before, session.save()) == ChangeOutcome::Made ? EntryOutcome::Stored
                                                                         : EntryOutcome::TakenBack;
}

void finishResultEntry(Session &session)
{
    // Unlike enterResult, this passes no earlier tournament to settle.
    session.settle(session.recountRounds());
}

} // namespace tornivo
