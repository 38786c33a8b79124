/*
 * Changes the pairing of the latest round by hand, either by crossing two pairs or by letting two
 * tables trade theirs. Both ways pass the conditions in mayRearrange first, then check what was
 * typed, and only then write into the round held by the session. A copy of the tournament from
 * before the change goes to settle along with the outcome of the save, so that a change that
 * cannot be kept can be taken back.
 */
#include "rounds/rearranging.h"

#include "rounds/conditions.h"
#include "rounds/meetings.h"
#include "texts/numbers.h"

namespace tornivo {

namespace {

// The conditions are tested from left to right and the first that fails ends the test, so the
// organiser gets a single warning. The two callers differ only in the message for a tournament
// that is over.
bool mayRearrange(Session &session, Msg whenOver)
{
    const Tournament &tournament = session.tournament();
    return requireOrWarn(session, tournament.currentRound() > 1, Msg::AvailableFromRound2)
           && requireOrWarn(session, !tournament.isOver(), whenOver)
           && requireOrWarn(session, tournament.isRoundInProgress(), Msg::NewDrawNeeded)
           && requireOrWarn(session, !tournament.currentRoundHasResults(), Msg::RoundHasResults);
}

/// Finds the entries that are refused with a beep alone.
std::optional<RemixOutcome> faultyEntry(Session &session, std::optional<int> first, std::optional<int> second)
{
    using enum RemixOutcome;
    const Tournament &tournament = session.tournament();
    // If both entries are missing, the first is reported, so the organiser corrects them in order.
    if (!first || !second)
        return first ? SecondAtFault : FirstAtFault;
    if (!tournament.hasPlayer(*first) || !tournament.hasPlayer(*second))
        return tournament.hasPlayer(*first) ? SecondAtFault : FirstAtFault;
    if (!tournament.player(*first).status.isActive())
        return FirstAtFault;
    // The matches are compared by address. They are the same if the two players already meet or if
    // one player was typed twice, and also if neither has a table, as both are then null. In
    // remixPairs, therefore, at most one match can be missing.
    const Round &round = tournament.latestRound();
    if (!tournament.player(*second).status.isActive() || round.matchOf(*first) == round.matchOf(*second))
        return SecondAtFault;
    return std::nullopt;
}

bool refuseRematch(Session &session, const Match &match, Msg refusal)
{
    const std::vector<int> rounds = roundsMet(session.tournament(), match.playerA, match.playerB);
    if (!rounds.empty())
        session.prompter().warn(session.texts()[refusal] + QString::number(rounds.back()));
    return !rounds.empty();
}

QString pairLine(const Tournament &tournament, const Match &match)
{
    const auto named = [&](int player) {
        return QString::number(player) + ' ' + tournament.player(player).name;
    };
    return named(match.playerA) + " - " + named(match.playerB) + '\n';
}

bool confirmAndSave(Session &session, const Match &chosen, const Match &opponents)
{
    Tournament &tournament = session.tournament();
    if (!session.prompter().confirm(pairLine(tournament, chosen) + pairLine(tournament, opponents),
                                    session.texts()[Msg::AcceptPairingTitle]))
        return false;

    // The copy has to come before the first write, and the count of ordered pairings is raised
    // after it, so that both go back together.
    const Tournament before = tournament;
    Round &round = tournament.latestRound();
    // Each new match overwrites the one with the same table number. Both were built as values
    // beforehand, so writing the first cannot disturb the second.
    for (const Match &match : {chosen, opponents}) {
        *round.matchAt(match.table) = match;
        round.scheduleOpponents(match);
    }
    ++tournament.settings.orderedPairingCount;
    return session.settle(before, session.save()) == ChangeOutcome::Made;
}

} // namespace

bool mayRemixPairs(Session &session)
{
    return mayRearrange(session, Msg::TournamentIsOver);
}

bool maySwapTables(Session &session)
{
    return mayRearrange(session, Msg::TournamentIsCompleted);
}

RemixOutcome remixPairs(Session &session, const QString &first, const QString &second)
{
    if (!mayRemixPairs(session))
        return RemixOutcome::NotSaved;
    const Texts &texts = session.texts();
    const std::optional<int> a = parseWholeNumber(first);
    const std::optional<int> b = parseWholeNumber(second);
    if (const std::optional<RemixOutcome> fault = faultyEntry(session, a, b)) {
        session.prompter().beep();
        return *fault;
    }

    const Round &round = session.tournament().latestRound();
    const Match *matchOfA = round.matchOf(*a);
    const Match *matchOfB = round.matchOf(*b);
    if (!matchOfA || !matchOfB) {
        session.prompter().warn(' ' + texts[Msg::PlayerPrefix] + (matchOfA ? second : first)
                                + texts[Msg::IsNotPresent] + (matchOfA ? "" : "\n"));
        return RemixOutcome::NotSaved;
    }

    // If 5 plays 12 at table 3 and 8 plays 20 at table 7, a request for 5 and 8 gives 5 - 8 at
    // table 3 and 12 - 20 at table 7.
    const Match chosen{matchOfA->table, *a, *b};
    const Match opponents{matchOfB->table, matchOfA->opponentOf(*a), matchOfB->opponentOf(*b)};
    // The organiser is asked only once both new pairs have passed the rematch test.
    if (refuseRematch(session, chosen, Msg::ChosenPlayersMetInRound)
        || refuseRematch(session, opponents, Msg::OpponentsMetInRound)
        || !confirmAndSave(session, chosen, opponents))
        return RemixOutcome::NotSaved;
    session.prompter().tell(texts[Msg::PairingSaved]);
    return RemixOutcome::Saved;
}

bool swapTables(Session &session, const QString &first, const QString &second)
{
    if (!maySwapTables(session))
        return false;
    const Tournament before = session.tournament();
    Round &round = session.tournament().latestRound();
    // Text that is no whole number is looked up as table 0, so one null check serves for it and
    // for a table not in use.
    Match *one = round.matchAt(parseWholeNumber(first).value_or(0));
    Match *other = round.matchAt(parseWholeNumber(second).value_or(0));
    if (!one || !other) {
        session.prompter().beep();
        return false;
    }
    // Only the players move; the table numbers stay with their records. Nobody gets another
    // opponent, so the players' schedules need no change.
    std::swap(one->playerA, other->playerA);
    std::swap(one->playerB, other->playerB);
    if (session.settle(before, session.save()) == ChangeOutcome::TakenBack)
        return false;
    session.prompter().tell(session.texts()[Msg::TablesSwapped]);
    return true;
}

} // namespace tornivo
