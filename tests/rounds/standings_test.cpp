/*
 * Checks the ranking and its tiebreakers against values worked out by hand on small tournaments.
 * computeStandings gives the players best first, standingsByPlayer gives the same figures indexed
 * by player number, and the scope decides which rounds count. Most expectations are written as the
 * sums or fractions they come from, so a changed rule can be traced to its term. The snapshot at
 * the end depends on the same order.
 */
#include "rounds/snapshot.h"
#include "rounds/standings.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

using enum StandingsScope;

// The three numbers are the duels won by the first player, those won by the second, and the drawn
// ones.
constexpr MatchResult win{2, 0, 0};
constexpr MatchResult narrowWin{2, 1, 0};
constexpr MatchResult draw{1, 1, 1};

std::vector<int> order(const Standings &standings)
{
    std::vector<int> players;
    std::ranges::transform(standings, std::back_inserter(players), &Standing::player);
    return players;
}

/// Everybody meets everybody. Points: 7, 3, 3, 4.
TournamentBuilder fourPlayers(Scoring scoring)
{
    return TournamentBuilder(4, scoring)
        .round({{1, 2, win}, {3, 4, win}})
        .round({{1, 3, narrowWin}, {4, 2, win}})
        .round({{1, 4, draw}, {2, 3, narrowWin}});
}

TEST(Standings, SumOfRatios)
{
    const Tournament tournament = fourPlayers(Scoring::SumOfRatios);
    const Standing first = computeStandings(tournament).front();
    EXPECT_EQ(first.player, 1);
    EXPECT_EQ(first.points, 7);
    // The points of the opponents: 3 + 3 + 4.
    EXPECT_EQ(first.resistance, 10);
    // Player 1 has 2.5 matches, a draw counting half, and his opponents 1, 1 and 1.5; each played
    // three.
    EXPECT_DOUBLE_EQ(first.matchTiebreak, (2.5 + 1 + 1 + 1.5) / 3);
    EXPECT_EQ(first.ownDuelValue, 5.5);
    // Each term is duels won by duels played, with half for a draw: player 1 has 2 + 2 + 1.5 = 5.5
    // out of 2 + 3 + 3 = 8.
    EXPECT_DOUBLE_EQ(first.duelTiebreak, 5.5 / 8 + 2.0 / 7 + 4.0 / 8 + 3.5 / 7);
    // 2 and 3 are equal in every respect.
    EXPECT_THAT(order(computeStandings(tournament)), ElementsAre(1, 4, 2, 3));
}

TEST(Standings, WinPercentage)
{
    const Tournament tournament = fourPlayers(Scoring::WinPercentage);
    const Standing first = computeStandings(tournament).front();
    // The opponents have 3 + 3 + 4 = 10 points out of 9 matches worth 3 each.
    EXPECT_DOUBLE_EQ(first.matchTiebreak, 10.0 / 27 * 100);
    // Five duels won and one drawn give 5 * 3 + 1 = 16 of the 24 points in 8 duels.
    EXPECT_DOUBLE_EQ(first.ownDuelValue, 16.0 / 24 * 100);
    // The opponents have 6 + 12 + 10 = 28 points from 22 duels.
    EXPECT_DOUBLE_EQ(first.duelTiebreak, 28.0 / 66 * 100);
    // 3 has won a larger part of his duels than 2.
    EXPECT_THAT(order(computeStandings(tournament)), ElementsAre(1, 4, 3, 2));

    Tournament withoutValues = tournament;
    // With wins worth nothing the divisors become 0, and the values must be 0 and not NaN, which
    // would fail the comparison.
    withoutValues.settings.tbDuelWinPoints = withoutValues.settings.tbMatchWinPoints = 0;
    const Standing plain = computeStandings(withoutValues).front();
    EXPECT_EQ(plain.matchTiebreak + plain.ownDuelValue + plain.duelTiebreak, 0);
}

TEST(Standings, TheSanctioningBodysVariantHasAMinimum)
{
    // Player 1 beats 2 to 5, who take 9, 6, 4 and 1 points from 6 to 9.
    Tournament tournament = TournamentBuilder(9)
                                .round({{1, 2, win}, {3, 6, win}, {4, 7, win}, {5, 8, draw}})
                                .round({{1, 3, win}, {2, 6, win}, {4, 8, draw}, {7, 5, win}})
                                .round({{1, 4, win}, {2, 7, win}, {3, 8, win}, {6, 5, win}})
                                .round({{1, 5, win}, {2, 8, win}, {7, 3, win}, {9, 4, win}});
    // The opponents have 20 of the 48 points that 4 players can get in 4 matches.
    EXPECT_NEAR(standingsByPlayer(tournament)[1].matchTiebreak, 41.6667, 1e-4);
    tournament.settings.matchWinVariant = MatchWinVariant::SanctioningBody;
    // Player 5 has 1 point but counts with 4, a third of the 12 possible: 9 + 6 + 4 + 4 = 23.
    EXPECT_EQ(standingsByPlayer(tournament)[1].oppMatchTbPoints, 23);
    EXPECT_NEAR(standingsByPlayer(tournament)[1].matchTiebreak, 47.9167, 1e-4);
}

TEST(Standings, ResistanceIsLiftedForByesAndDropOuts)
{
    // 1 has a bye; his opponent 2 has a bye too, and his opponent 3 leaves after round 2.
    Tournament tournament = TournamentBuilder(5, Scoring::Points)
                                .round({{1, 2, {{6, 3}}}, {3, 4, {{6, 0}}}}, {5})
                                .round({{1, 3, {{4, 1}}}, {4, 5, {{0, 0}}}}, {2})
                                .round({{2, 4, {{3, 0}}}}, {1});
    EXPECT_EQ(standingsByPlayer(tournament)[1].points, 16);
    EXPECT_EQ(standingsByPlayer(tournament)[1].resistance, 29); // (6 * 3/2 + 7 * 3/2) * 3/2
    EXPECT_EQ(standingsByPlayer(tournament)[3].resistance, 23); // (0 + 10 * 3/2) * 3/2, rounded half up

    // Half points are possible now, so the resistance is no longer rounded.
    tournament.settings.duelDrawPoints = 0.5;
    tournament.semiDouble = true;
    tournament.player(2).rating = 20;
    EXPECT_EQ(standingsByPlayer(tournament)[1].resistance, 29.25);
    // Player 2 leads with his own 12 points and the 20 carried in his rating. The resistance of
    // player 1 above leaves those 20 out.
    EXPECT_EQ(computeStandings(tournament).front().points, 32);
}

TEST(Standings, AResistanceAboveAThousandRanksFirst)
{
    TournamentBuilder builder = TournamentBuilder(4, Scoring::Points).rounds(20);
    for (int round = 0; round < 20; ++round)
        builder.round({{1, 2, {{9, 2}}}, {3, 4, {{9, 3}}}});
    const Standings standings = computeStandings(builder);
    EXPECT_THAT(order(standings), ElementsAre(3, 1, 4, 2));
    // Player 4 has 20 * 3 = 60 points and is met 20 times. Player 2 has 40, which gives 800 for
    // player 1. Compared as text, 800 would come first.
    EXPECT_EQ(standings[0].resistance, 1200);
    EXPECT_EQ(standings[1].resistance, 800);
}

TEST(Standings, ScopesCountTheirOwnRounds)
{
    // Round 4 is unfinished, as 3 and 4 have no result yet; the default scope leaves it out.
    Tournament tournament = fourPlayers(Scoring::WinPercentage).round({{2, 1, win}, {3, 4}});
    tournament.cutRound = 1;
    tournament.player(4).status = PlayerStatus::missedCut();
    EXPECT_THAT(order(rankedStandings(tournament)), ElementsAre(1, 3, 2));
    EXPECT_THAT(order(rankedStandings(tournament, BeforeCut)), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(standingsByPlayer(tournament, BeforeCut)[1].points, 3);
    // Provisional takes in round 4: player 2 gets 3 more for his win, and the open match counts as
    // a draw for 3.
    EXPECT_EQ(standingsByPlayer(tournament, Provisional)[2].points, 6);
    EXPECT_EQ(standingsByPlayer(tournament, Provisional)[3].own.matchDraws, 1);

    tournament.ignoreBeforeCut = true;
    EXPECT_EQ(standingsByPlayer(tournament)[1].own.matchesPlayed, 2);
    EXPECT_EQ(standingsByPlayer(tournament)[1].resistance, 16); // (3 * 3/2 + 4 * 3/2) * 3/2
    // No completed round follows this cut, so the tiebreakers have nothing to count, while the
    // points are kept.
    tournament.cutRound = 3;
    const Standing first = computeStandings(tournament).front();
    EXPECT_EQ(first.points, 7);
    EXPECT_EQ(first.resistance + first.matchTiebreak + first.duelTiebreak, 0);
}

TEST(Standings, MatchPointsCountAByeAsAWin)
{
    for (const Scoring scoring : {Scoring::SumOfRatios, Scoring::Uk}) {
        const Tournament tournament = fourPlayers(scoring).round({{2, 3, win}}, {1});
        const Standing first = computeStandings(tournament, MatchPoints).front();
        // Two wins, a draw and the bye: 3 + 3 + 1 + 3, whichever scoring is set.
        EXPECT_EQ(first.points, 10);
        EXPECT_EQ(first.resistance, 0);
    }
}

TEST(Standings, TheSnapshotHoldsTheActivePlayersBestFirst)
{
    Tournament tournament = TournamentBuilder(3).round({{1, 2, {{1, 2, 0}}}}, {3});
    tournament.player(3).status = PlayerStatus::droppedOutAfter(1);
    EXPECT_EQ(snapshotBytes(tournament), "2,3,0,0,3,2,0,3,1,0,1\r\n1,0,3,3,3,1,0,3,2,0,1\r\n");
    // The method also decides the layout: six numbers in a line instead of eleven.
    tournament.settings.tiebreakerMethod = TiebreakerMethod::SumOfRatios;
    EXPECT_EQ(snapshotBytes(tournament), "2,3,0,1,2,1\r\n1,0,3,1,1,1\r\n");
}

} // namespace

} // namespace tornivo
