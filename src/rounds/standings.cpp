/*
 * Works out points, resistance and tiebreakers for each player and sorts the players by them.
 * countedRounds() first turns the scope into a range of rounds; standingsByPlayer() then fills a
 * table indexed by player number, computeStandings() sorts it, and rankedStandings() drops those
 * who get no rank. The steps that fill the table build on each other: resistance needs everybody's
 * points, and the tiebreakers need everybody's tallies. Match points for pairing take a shorter
 * way of their own through matchPointsByPlayer().
 */
#include "rounds/standings.h"

#include "texts/numbers.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace tornivo {

namespace {

/// The criteria in their order, each rounded to the precision at which it decides.
using SortKey = std::array<qint64, 5>;

// The one place that decides whom a player has met for the tiebreakers, so resistance, ratios and
// percentages agree on it. Rounds without an opponent, and opponents who have no player record,
// are passed over. If firstTbRound lies after lastRound, nobody is visited.
template<typename Visitor>
void forEachOpponent(const Tournament &tournament, CountedRounds counted, int player, Visitor visit)
{
    for (int round = counted.firstTbRound; round <= counted.lastRound; ++round) {
        const ScheduleEntry entry = tournament.round(round).schedule(player);
        if (entry.hasOpponent() && tournament.hasPlayer(entry.opponent))
            visit(entry.opponent);
    }
}

// Points add up from round 1, whatever the tiebreakers ignore. Within the tiebreaker rounds the
// points of a bye stay out of playedPoints, and only rounds with an opponent raise roundsPlayed,
// the number by which resistanceOf() divides.
Standing pointsOf(const Tournament &tournament, CountedRounds counted, const PlayerRecord &player)
{
    Standing standing{.player = player.number};
    for (int round = 1; round <= counted.lastRound; ++round) {
        const ScheduleEntry entry = tournament.round(round).schedule(player.number);
        const bool countsForTiebreakers = round >= counted.firstTbRound;
        standing.points += entry.roundPoints;
        if (!countsForTiebreakers || !entry.isBye())
            standing.playedPoints += entry.roundPoints;
        if (countsForTiebreakers && entry.hasOpponent())
            ++standing.roundsPlayed;
    }
    // Added to points alone: in playedPoints the carried points would raise the resistance of
    // every opponent.
    if (tournament.semiDouble && counted.lastRound > 0)
        standing.points += player.rating;
    return standing;
}

// One match seen from one side: 2 duels won, 1 lost and none drawn give 3 duels played, 2 duel
// wins and a match win. The other side gets its tally from a second call with the first two
// arguments exchanged.
Tally tallyOf(int own, int other, int drawnDuels)
{
    return {
        .matchesPlayed = 1,
        .matchWins = own > other ? 1 : 0,
        .matchDraws = own == other ? 1 : 0,
        .duelsPlayed = own + other + drawnDuels,
        .duelWins = own,
        .drawnDuels = drawnDuels,
    };
}

/// An outstanding match counts as a draw.
void tallyMatches(const Tournament &tournament, int firstRound, int lastRound, Standings &byPlayer)
{
    // Both sides are entered from the same match, so each player's tally is whole only after the
    // last match of the last round. A number outside the table makes at() throw.
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const Match &match : tournament.round(round).matches) {
            const MatchResult result = match.result.value_or(MatchResult());
            byPlayer.at(match.playerA).own += tallyOf(result.a, result.b, result.drawnDuels);
            byPlayer.at(match.playerB).own += tallyOf(result.b, result.a, result.drawnDuels);
        }
    }
}

/// The opponents' points, lifted to what they would be had everybody played every round.
double resistanceOf(const Tournament &tournament, CountedRounds counted, const Standings &byPlayer,
                    int player)
{
    // With 4 rounds counted, an opponent with 6 points from 3 played rounds enters as 6 * 4 / 3 =
    // 8. Someone who has played no round gives 0 instead of a division by zero.
    const auto uplifted = [&](double points, int played) {
        return played > 0 ? points * counted.lastRound / played : 0;
    };
    double sum = 0;
    forEachOpponent(tournament, counted, player, [&](int opponent) {
        sum += uplifted(byPlayer[opponent].playedPoints, byPlayer[opponent].roundsPlayed);
    });
    // The sum is lifted once more for the player's own rounds without an opponent: three opponents
    // worth 24 together become 24 * 4 / 3 = 32.
    sum = uplifted(sum, byPlayer[player].roundsPlayed);
    return tournament.settings.halfPoints() ? sum : rounded(sum);
}

void addRatioSums(const Tournament &tournament, CountedRounds counted, Standings &byPlayer)
{
    // The ratios take a match for played only once the schedule names the opponent.
    for (Standing &standing : byPlayer)
        standing.own.matchesPlayed = standing.roundsPlayed;

    // Needs the loop above finished for everybody, since it reads the ratios of opponents who may
    // stand later in the table. Each sum starts with the player's own ratio: 0.75 with opponents
    // at 0.5 and 1 makes 2.25.
    for (Standing &standing : byPlayer) {
        standing.matchTiebreak = standing.own.matchRatio();
        standing.ownDuelValue = standing.own.duelScore();
        standing.duelTiebreak = standing.own.duelRatio();
        forEachOpponent(tournament, counted, standing.player, [&](int opponent) {
            standing.matchTiebreak += byPlayer[opponent].own.matchRatio();
            standing.duelTiebreak += byPlayer[opponent].own.duelRatio();
        });
    }
}

void addWinPercentages(const Tournament &tournament, CountedRounds counted, Standings &byPlayer)
{
    // No round counts yet, as just after a cut when the earlier rounds are ignored; the
    // percentages then stay at 0.
    if (counted.tbRoundCount <= 0)
        return;
    const TournamentSettings &settings = tournament.settings;
    for (Standing &standing : byPlayer) {
        forEachOpponent(tournament, counted, standing.player, [&](int opponent) {
            // Numerators and denominators are summed first and divided once below, so this is no
            // average of the opponents' percentages. The loop reads only `own` and writes other
            // fields, so the order of the players does not matter.
            standing.opponents += byPlayer[opponent].own;
            standing.oppMatchTbPoints +=
                countedMatchTbPoints(byPlayer[opponent].own, settings, counted.tbRoundCount);
        });
        standing.matchTiebreak =
            oppMatchWinPct(standing.oppMatchTbPoints, standing.opponents, settings, counted.tbRoundCount);
        standing.ownDuelValue = duelWinPct(standing.own, settings);
        standing.duelTiebreak = duelWinPct(standing.opponents, settings);
    }
}

/// A bye counts as a match won.
Standings matchPointsByPlayer(const Tournament &tournament)
{
    const TournamentSettings &settings = tournament.settings;
    const double winPoints = settings.ukScoring ? 3 : settings.matchWinPoints;
    const double drawPoints = settings.ukScoring ? 1 : settings.matchDrawPoints;
    const int lastRound = tournament.completedRound();

    Standings byPlayer(tournament.playerCount() + 1);
    tallyMatches(tournament, 1, lastRound, byPlayer);
    for (int round = 1; round <= lastRound; ++round) {
        // Added after the tally, as a bye is no match there. Under ukScoring, two wins, a draw and
        // a bye give 3 * 3 + 1 = 10 points.
        for (const int player : tournament.round(round).byes())
            ++byPlayer.at(player).own.matchWins;
    }
    for (const PlayerRecord &player : tournament.players) {
        Standing &standing = byPlayer[player.number];
        standing.player = player.number;
        standing.points = standing.own.matchWins * winPoints + standing.own.matchDraws * drawPoints;
    }
    return byPlayer;
}

// Whole units instead of doubles make values that differ by less than the deciding precision
// equal, so that the next criterion decides. Places left out are 0 for everybody and decide
// nothing. Under Sum of Ratios ownDuelValue is no criterion and is missing from the key.
SortKey sortKeyOf(const Standing &s, const TournamentSettings &settings)
{
    if (!settings.pointConversion)
        return {roundedUnits(s.points, 0), roundedUnits(s.resistance, 1)};
    if (!settings.usesWinPercentage()) {
        return {roundedUnits(s.points, 1), roundedUnits(s.matchTiebreak, 3), roundedUnits(s.duelTiebreak, 3),
                roundedUnits(s.resistance, 2)};
    }
    return {roundedUnits(s.points, 1), roundedUnits(s.matchTiebreak, 4), roundedUnits(s.ownDuelValue, 4),
            roundedUnits(s.duelTiebreak, 4), roundedUnits(s.resistance, 2)};
}

} // namespace

CountedRounds countedRounds(const Tournament &tournament, StandingsScope scope)
{
    // The standings at the cut count all rounds up to it, even if ignoreBeforeCut is set. Without
    // a cut this scope is treated like Current.
    if (scope == StandingsScope::BeforeCut && tournament.cutRound > 0)
        return {1, tournament.cutRound, tournament.cutRound};

    const int completed = tournament.completedRound();
    const int ignored = tournament.ignoreBeforeCut ? tournament.cutRound : 0;
    const bool provisional = scope == StandingsScope::Provisional && tournament.currentRound() > 1;
    // With a cut after round 3, earlier rounds ignored and 5 completed, this is {4, 5, 2}.
    // Provisional standings in round 6 give {4, 6, 2}: the round in progress is counted, but does
    // not enter the denominators.
    return {ignored + 1, provisional ? tournament.currentRound() : completed, completed - ignored};
}

std::vector<int> countedOpponents(const Tournament &tournament, CountedRounds counted, int player)
{
    std::vector<int> opponents;
    forEachOpponent(tournament, counted, player, [&](int opponent) { opponents.push_back(opponent); });
    return opponents;
}

Standings standingsByPlayer(const Tournament &tournament, StandingsScope scope)
{
    const TournamentSettings &settings = tournament.settings;
    if (scope == StandingsScope::MatchPoints && settings.pointConversion)
        return matchPointsByPlayer(tournament);

    const CountedRounds counted = countedRounds(tournament, scope);
    Standings byPlayer(tournament.playerCount() + 1);
    for (const PlayerRecord &player : tournament.players)
        byPlayer[player.number] = pointsOf(tournament, counted, player);
    // A loop of its own, because resistanceOf() reads the points of opponents whom the loop above
    // may not have reached yet.
    for (const PlayerRecord &player : tournament.players)
        byPlayer[player.number].resistance = resistanceOf(tournament, counted, byPlayer, player.number);

    if (settings.pointConversion) {
        tallyMatches(tournament, counted.firstTbRound, counted.lastRound, byPlayer);
        if (settings.usesWinPercentage())
            addWinPercentages(tournament, counted, byPlayer);
        else
            addRatioSums(tournament, counted, byPlayer);
    }
    return byPlayer;
}

Standings computeStandings(const Tournament &tournament, StandingsScope scope)
{
    Standings standings = standingsByPlayer(tournament, scope);
    std::vector<SortKey> keys;
    keys.reserve(standings.size());
    // Must run before the unused first entry is erased: keys[n] belongs to player n only while the
    // table still starts at index 0.
    for (const Standing &standing : standings)
        keys.push_back(sortKeyOf(standing, tournament.settings));

    // Sorted in place: fetching the memory for a second list would take as long as all the rest.
    standings.erase(standings.begin());
    std::ranges::sort(standings, [&](const Standing &left, const Standing &right) {
        // The keys are crossed over, which puts the higher key first, while the player numbers are
        // not. With equal keys, player 4 comes before player 7.
        return std::tie(keys[right.player], left.player) < std::tie(keys[left.player], right.player);
    });
    return standings;
}

Standings rankedStandings(const Tournament &tournament, StandingsScope scope)
{
    Standings standings = computeStandings(tournament, scope);
    std::erase_if(standings, [&](const Standing &standing) {
        const PlayerStatus status = tournament.player(standing.player).status;
        return !status.isActive() && !(scope == StandingsScope::BeforeCut && status.hasMissedCut());
    });
    return standings;
}

} // namespace tornivo
