/*
 * Plays whole random tournaments and has Referee, which works from the stored rounds, check the
 * draws that pairRound gives; smaller cases cover round one, the draw options and the failures.
 * For each round playTournament builds a Referee, draws, checks, and then stores results with
 * playRound. That order matters: the referee must see the tournament before the new round is
 * added, and the next draw needs the stored results. One seeded generator runs through a whole
 * test, so an extra number taken from it changes what follows.
 */
#include "rounds/pairing.h"

#include "rounds/scoring.h"
#include "support/session_test.h"

#include <algorithm>
#include <set>

namespace tornivo {

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Expects success: std::get throws when the outcome holds a failure.
Pairs pairsOf(const PairingOutcome &outcome)
{
    Pairs pairs;
    for (const Match &match : std::get<Pairing>(outcome).round.matches)
        pairs.emplace_back(match.playerA, match.playerB);
    return pairs;
}

/// Checks a draw against the rounds before it, without the help of the engine or the standings.
class Referee {
public:
    // Player numbers start at 1, so index 0 of both vectors stays unused.
    explicit Referee(const Tournament &tournament)
        : m_tournament(tournament), m_number(tournament.currentRound() + 1),
          m_points(tournament.playerCount() + 1), m_hadRegularBye(m_points.size())
    {
        for (const PlayerRecord &player : tournament.players) {
            for (int round = 1; round < m_number; ++round) {
                const ScheduleEntry entry = tournament.round(round).schedule(player.number);
                m_points[player.number] += entry.roundPoints;
                // An awarded bye does not use up the regular one, so it is not held against the
                // player later.
                if (entry.isBye() && !player.hasAwardedBye(round))
                    m_hadRegularBye[player.number] = true;
            }
            if (player.status.isActive() && !player.hasAwardedBye(m_number))
                m_unpaired.emplace(-m_points[player.number], player.number);
        }
    }

    // Shrinks with each take, so the value depends on how far the check has come.
    int fieldSize() const { return static_cast<int>(m_unpaired.size()); }

    void check(const Pairing &pairing)
    {
        checkByes(pairing.round);
        // Only the shuffled block may leave the score groups. It begins with one who had met all those left.
        const int largestBlock = std::max(4, m_number) + 2 * (pairing.iterationLevel - 1);
        for (int table = 0; const Match &match : pairing.round.matches) {
            EXPECT_EQ(match.table, ++table);
            EXPECT_FALSE(haveMet(match.playerA, match.playerB));
            // Measured before either player is taken, so that both are judged alike.
            const bool isAboveBlock = fieldSize() > largestBlock;
            EXPECT_TRUE(!isAboveBlock || m_points[match.playerA] == -m_unpaired.begin()->first);
            // Player A must go first, or he would be found below as an opponent he has not met
            // himself.
            take(match.playerA);
            EXPECT_TRUE(!isAboveBlock || m_points[match.playerB] == bestOpponentPoints(match.playerA));
            take(match.playerB);
        }
        // Catches whoever was left out, also an odd player who got no bye.
        EXPECT_THAT(m_unpaired, IsEmpty());
    }

private:
    void checkByes(const Round &round)
    {
        for (const PlayerRecord &player : m_tournament.players) {
            const ScheduleEntry entry = round.schedule(player.number);
            const bool isAwarded = player.status.isActive() && player.hasAwardedBye(m_number);
            // A fresh draw enters only byes in the schedule; paired players still have an empty
            // entry.
            EXPECT_EQ(entry, isAwarded || entry.isBye() ? ScheduleEntry::bye(m_tournament.settings.byePoints)
                                                        : ScheduleEntry());
            if (!entry.isBye() || isAwarded)
                continue;
            // The take below makes the field even, so a second regular bye would fail here.
            EXPECT_EQ(fieldSize() % 2, 1);
            EXPECT_FALSE(m_hadRegularBye[player.number]);
            // The bye goes to the lowest score among those without one. With 3, 4 and 6 points,
            // where the 3 has had his, it goes to the 4.
            EXPECT_TRUE(std::ranges::all_of(m_unpaired, [&](const auto &other) {
                return m_hadRegularBye[other.second] || m_points[other.second] >= m_points[player.number];
            }));
            take(player.number);
        }
    }

    // The key equals the inserted one because m_points is fixed after construction. A second seat,
    // or one for somebody outside the field, erases 0 entries.
    void take(int player) { EXPECT_EQ(m_unpaired.erase({-m_points[player], player}), 1U) << player; }

    bool haveMet(int player, int other) const
    {
        return std::ranges::any_of(m_tournament.drawnRounds, [=](const Round &round) {
            return round.schedule(player).opponent == other;
        });
    }

    double bestOpponentPoints(int player) const
    {
        // The set runs from high to low points, so the first player not yet met has the best
        // score. The -1 for nobody left equals no score here.
        const auto best = std::ranges::find_if(
            m_unpaired, [&](const auto &other) { return !haveMet(player, other.second); });
        return best == m_unpaired.end() ? -1 : m_points[best->second];
    }

    const Tournament &m_tournament;
    int m_number;
    std::vector<double> m_points;
    std::vector<bool> m_hadRegularBye;
    std::set<std::pair<double, int>> m_unpaired; ///< Negated points and number, so the best come first.
};

void playRound(Tournament &tournament, const Round &round, QRandomGenerator &random)
{
    // Both lists need five entries to suit bounded(5) below. With conversion they hold duels won,
    // otherwise points.
    const std::vector<MatchResult> results =
        tournament.settings.pointConversion
            ? std::vector<MatchResult>{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {1, 1, 1}}
            : std::vector<MatchResult>{{6, 0}, {6, 3}, {0, 6}, {3, 6}, {4, 4}};
    // Must come first, because currentRound has to count this round when the results are stored.
    tournament.drawnRounds.push_back(round);
    const int number = tournament.currentRound();
    for (const Match &match : round.matches) {
        storeMatchResult(tournament, number, match.table, results[random.bounded(5)]);
        if (random.bounded(25) == 0)
            tournament.player(match.playerA).status = PlayerStatus::droppedOutAfter(number);
    }
}

/// Gives the highest iteration level that was needed.
int playTournament(int players, int rounds, Scoring scoring, QRandomGenerator &random)
{
    Tournament tournament = TournamentBuilder(players, scoring).rounds(rounds);
    // About one player in twelve gets a value from 1 to 3, as bounded leaves out its upper end.
    for (PlayerRecord &player : tournament.players)
        player.awardedByes = random.bounded(12) == 0 ? random.bounded(1, 4) : 0;

    int highestLevel = 0;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(std::to_string(players) + " players, round " + std::to_string(round));
        Referee referee(tournament);
        const PairingOutcome outcome = pairRound(tournament, {}, random);
        const auto *pairing = std::get_if<Pairing>(&outcome);
        if (!pairing) {
            // Giving up is accepted only in small fields, in round 3 for instance with fewer than
            // 12 players.
            EXPECT_LT(referee.fieldSize(), 4 * round) << "A field this large can be paired";
            break;
        }
        referee.check(*pairing);
        highestLevel = std::max(highestLevel, pairing->iterationLevel);
        playRound(tournament, pairing->round, random);
    }
    return highestLevel;
}

TEST(PairingTest, EveryDrawOfWholeTournamentsKeepsTheSwissRules)
{
    QRandomGenerator random(417);
    int highestLevel = playTournament(capacity, roundLimit, Scoring::Points, random);
    for (const Scoring scoring :
         {Scoring::Points, Scoring::SumOfRatios, Scoring::WinPercentage, Scoring::Uk}) {
        for (const auto &[players, rounds] :
             Pairs{{4, 3}, {5, 4}, {8, 5}, {9, 4}, {16, 6}, {17, 8}, {24, 12}, {33, 7}, {61, 20}, {128, 8}})
            highestLevel = std::max(highestLevel, playTournament(players, rounds, scoring, random));
    }
    // Shows that some draws went past the first level, so the larger blocks were checked too.
    EXPECT_GT(highestLevel, 1);
}

TEST(PairingTest, RoundOneGoesByRatingsOrCarriedPointsUnlessItIsForcedToBeRandom)
{
    QRandomGenerator random(1);
    Tournament tournament = TournamentBuilder(9);
    for (PlayerRecord &player : tournament.players)
        player.rating = player.number;
    tournament.player(9).awardedByes = 1;
    tournament.player(8).status = PlayerStatus::deleted();

    tournament.settings.ratingAdjusting = true;
    // Seven stay in the field: 7, 6 and 5 meet 3, 2 and 1, and 4 in the middle is left over.
    const Pairs split{{7, 3}, {6, 2}, {5, 1}};
    EXPECT_EQ(pairsOf(pairRound(tournament, {}, random)), split);
    EXPECT_NE(pairsOf(pairRound(tournament, {.forceRandom = true}, random)), split);
    tournament.semiDouble = true;
    EXPECT_EQ(pairsOf(pairRound(tournament, {}, random)), (Pairs{{7, 6}, {5, 4}, {3, 2}}));
}

TEST(PairingTest, MatchPointsAndRandomTablesChangeTheOrder)
{
    // The losers' 1-2 scores more than the winners' 1-0 here, but only the winners have match points.
    Tournament tournament = TournamentBuilder(4).round({{1, 2, {{1, 0}}}, {3, 4, {{1, 0}}}});
    tournament.round(1).setSchedule(2, {1, 9});
    QRandomGenerator random(1);
    // 2 leads with 9 points but has met 1, so 3 is his best opponent.
    EXPECT_EQ(pairsOf(pairRound(tournament, {}, random)).front(), std::pair(2, 3));
    const auto [a, b] = pairsOf(pairRound(tournament, {.matchPointPairing = true}, random)).front();
    EXPECT_EQ(std::set({a, b}), std::set({1, 3}));

    // The pairs are 2-3 and 1-4, so the first table starts with 2 or 1, and twenty draws must show
    // both.
    std::set<int> firstSeated;
    for (int draw = 0; draw < 20; ++draw)
        firstSeated.insert(pairsOf(pairRound(tournament, {.randomTables = true}, random)).front().first);
    EXPECT_THAT(firstSeated, ElementsAre(1, 2));
}

TEST(PairingTest, AHopelessFieldOfAnySizeIsGivenUp)
{
    QRandomGenerator random(1);
    const auto failureOf = [&](const Tournament &tournament) {
        return std::get<PairingFailure>(pairRound(tournament, {}, random));
    };
    EXPECT_EQ(failureOf(TournamentBuilder(1)), PairingFailure::NoSwissPairing);
    // An even field of n has n - 1 rounds without a repeat: 4 players have all met after three.
    for (const int players : {2, 4, 20}) {
        EXPECT_EQ(failureOf(TournamentBuilder(players).rounds(roundLimit).play(players - 1)),
                  PairingFailure::NoSwissPairing);
    }
    // Five rounds with one regular bye each have served all five players.
    EXPECT_EQ(failureOf(TournamentBuilder(5).play(5)), PairingFailure::NoByeLeft);

    Tournament allMetTheLeader = TournamentBuilder(capacity).play(1);
    for (int player = 2; player <= capacity; ++player)
        allMetTheLeader.round(1).setSchedule(player, {1, 0});
    // His own entry can name one opponent only; the other meetings show in the entries of the
    // others.
    allMetTheLeader.round(1).setSchedule(1, {2, 3});
    EXPECT_EQ(failureOf(allMetTheLeader), PairingFailure::NoSwissPairing);
}

} // namespace

} // namespace tornivo
