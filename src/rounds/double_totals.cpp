/*
 * Adds the standings of tournament 1, read from its own files, to those of tournament 2, which is
 * the one in the session. combineDoubleTotals() loads the first half, joins the two by player
 * number, sorts the result and writes the totals file. Percentages are worked out only after the
 * sums, as they cannot be added. The two permission checks are for callers to make first;
 * combining does not repeat them.
 */
#include "rounds/double_totals.h"

#include "rounds/conditions.h"
#include "rounds/snapshot.h"
#include "store/record_writer.h"
#include "store/round_state_file.h"
#include "texts/numbers.h"

#include <algorithm>
#include <array>

namespace tornivo {

namespace {

struct Half {
    Standings standings;
    // Kept with the standings because the opponents' match percentage depends on how many rounds
    // were played.
    int roundCount = 0;
};

FileResult<Half> loadTournament1(const Session &session)
{
    // The partner code leads to the other tournament's files, but the snapshot is read with the
    // settings of the session's tournament.
    const TournamentStore store = session.store().sibling(session.tournament().partnerCode);
    const FileResult<RoundState> state = loadRoundState(store);
    if (!state)
        return state.error();
    const FileResult<Standings> standings = loadSnapshot(store, session.tournament().settings);
    if (!standings)
        return standings.error();
    return Half{*standings, state->completedRound};
}

void reportUnreadable(const Session &session, const FileError &error)
{
    const Texts &texts = session.texts();
    // Only a locked file is reported in its own words. Any other error is told as totals that were
    // not found.
    session.prompter().warn(error.isLocked()
                                ? error.description
                                : texts[Msg::TotalsFileFor] + session.tournament().partnerCode.toUpper()
                                      + texts[Msg::NotFound] + '\n' + texts[Msg::CannotCombineStandings]);
}

// Taken by value: the result keeps the player number of the first operand, and whatever else is
// not added here. Any percentages in it are meaningless until withPercentages() has replaced them.
Standing sumOf(Standing sum, const Standing &other)
{
    sum.points += other.points;
    sum.resistance += other.resistance;
    sum.matchTiebreak += other.matchTiebreak;
    sum.ownDuelValue += other.ownDuelValue;
    sum.duelTiebreak += other.duelTiebreak;
    sum.own += other.own;
    sum.opponents += other.opponents;
    sum.oppMatchTbPoints += other.oppMatchTbPoints;
    return sum;
}

/// Ratios add up, but percentages have to be worked out from their parts.
Standing withPercentages(Standing s, const TournamentSettings &settings, int roundCount)
{
    // A player with 50% in one half and 100% in the other does not have 150%. His own and his
    // opponents' results are added first, and the percentages are taken from those sums.
    if (settings.usesWinPercentage()) {
        s.matchTiebreak = oppMatchWinPct(s.oppMatchTbPoints, s.opponents, settings, roundCount);
        s.ownDuelValue = duelWinPct(s.own, settings);
        s.duelTiebreak = duelWinPct(s.opponents, settings);
    }
    return s;
}

/// The criteria in their order, each rounded to the precision at which it decides.
std::array<qint64, 6> sortKeyOf(const Standing &s, const TournamentSettings &settings)
{
    const bool percentages = settings.usesWinPercentage();
    const auto tiebreak = [&](double value) {
        // Without point conversion every tiebreak becomes 0, so that points, resistance and player
        // number decide alone. Whole units also keep tiny floating-point differences from deciding
        // a tie.
        return settings.pointConversion ? roundedUnits(value, percentages ? 4 : 5) : 0;
    };
    // The sort is descending, so the number is negated to put the lower one first: of players 4
    // and 9 with equal results, -4 comes before -9.
    return {
        roundedUnits(s.points, 1), tiebreak(s.matchTiebreak),     percentages ? tiebreak(s.ownDuelValue) : 0,
        tiebreak(s.duelTiebreak),  roundedUnits(s.resistance, 1), -s.player};
}

CombinedStandings combine(const Half &tournament1, const Tournament &tournament2)
{
    const TournamentSettings &settings = tournament2.settings;
    const int roundCount = tournament2.completedRound();
    const Standings byPlayer = standingsByPlayer(tournament2);

    CombinedStandings combined;
    for (const Standing &first : tournament1.standings) {
        // Someone in tournament 1 may be unknown to tournament 2, so hasPlayer() has to come
        // before player(). Players who are only in tournament 2 never turn up in this loop.
        if (!tournament2.hasPlayer(first.player) || !tournament2.player(first.player).status.isActive())
            continue;
        const Standing &second = byPlayer[first.player];
        // The total is made from the untouched halves, and its percentages use the rounds of both:
        // 5 and 3 rounds count as 8.
        combined.push_back(
            {withPercentages(sumOf(first, second), settings, tournament1.roundCount + roundCount),
             withPercentages(first, settings, tournament1.roundCount),
             withPercentages(second, settings, roundCount)});
    }
    std::ranges::sort(combined, std::greater(),
                      [&](const CombinedStanding &entry) { return sortKeyOf(entry.total, settings); });
    return combined;
}

QByteArray totalsBytes(const CombinedStandings &combined)
{
    RecordWriter writer;
    for (const CombinedStanding &entry : combined)
        writer.record(entry.total.player, fixedText(entry.total.points, 1, 3));
    return writer.bytes();
}

bool mayReportTotals(Session &session, int roundsNeeded, Msg tooEarly)
{
    const Tournament &tournament = session.tournament();
    return requireOrTell(session, !tournament.semiDouble, Msg::NotOptional)
           && requireOrTell(session, tournament.isTournament2, Msg::NotSecondTournament)
           && requireOrTell(session, tournament.completedRound() >= roundsNeeded, tooEarly);
}

} // namespace

CombinedStandings combineDoubleTotals(Session &session)
{
    const FileResult<Half> tournament1 = loadTournament1(session);
    if (!tournament1) {
        reportUnreadable(session, tournament1.error());
        return {};
    }
    CombinedStandings combined = combine(*tournament1, session.tournament());
    // The list is returned whatever becomes of the file.
    session.settle(
        session.write({session.store().replacement(FileKind::DoubleTotals, totalsBytes(combined))}));
    return combined;
}

bool mayViewDoubleTotals(Session &session)
{
    return mayReportTotals(session, 1, Msg::NoRoundsOfSecondTournament);
}

bool mayPrintDoubleTotals(Session &session)
{
    constexpr int firstPrintedRound = 3;
    return mayReportTotals(session, firstPrintedRound, Msg::PrintoutFromRound3);
}

} // namespace tornivo
