/*
 * Checks the columns of the standings printout under several scoring systems, and who is listed
 * around a cut. The fixture's helper plays one match, which player 1 wins 2-0, and returns a
 * heading line with the leader's row, so that the figures can be compared with the headings above
 * them.
 */
#include "reports/standings_printout.h"

#include "support/session_test.h"

namespace tornivo {
namespace {

class StandingsPrintoutTest : public SessionTest {
protected:
    /// The last line of the column headings, and the leader's row.
    QStringList headingAndLeader(TournamentBuilder builder, bool withTiebreakers)
    {
        open(builder.round({{1, 2, MatchResult{2, 0, 0}}}));
        const QStringList page =
            standingsPrintout(context(), StandingsScope::Current, withTiebreakers).pages().at(0);
        // Counted from the end, so that the number of heading lines above does not matter: the
        // last line is player 2 and the one before it the leader.
        return {page.at(page.size() - 4), page.at(page.size() - 2)};
    }
};

TEST_F(StandingsPrintoutTest, FiguresStandUnderTheirHeadings)
{
    // Under Points the two games won count as 2 points; the other systems give 3 for the win.
    EXPECT_THAT(headingAndLeader(TournamentBuilder(2, Scoring::Points), false),
                ElementsAre("     Rank No  Name                    Points Resistance",
                            "       1   1  Player 1                   2        0"));
    EXPECT_THAT(headingAndLeader(TournamentBuilder(2, Scoring::SumOfRatios), true),
                ElementsAre("     Rank No  Name                    Points Ratio  Ratio",
                            "       1   1  Player 1                   3  100.00 100.00"));
    // The asterisks are literal output to be matched, not a wildcard.
    EXPECT_THAT(headingAndLeader(TournamentBuilder(2), true),
                ElementsAre("Rank No  Name                  Points   Win %   Win %   Win %",
                            "  1   1  Player 1                   3  0.0000 **.****  0.0000"));
    const auto carriedAndHalves = [](Tournament &t) {
        t.semiDouble = true;
        // The rating holds the points carried: 3 from the match and 9 carried make the total of
        // 12.00.
        t.player(1).rating = 9;
        t.settings.matchDrawPoints = 0.5;
    };
    EXPECT_THAT(headingAndLeader(TournamentBuilder(2).with(carriedAndHalves), false),
                ElementsAre("     Rank No  Name                    Points Swiss Carry",
                            "       1   1  Player 1                 12.00      3    9 "));
    // With this many columns the row starts five places further left than in the narrower layouts.
    EXPECT_THAT(headingAndLeader(TournamentBuilder(2, Scoring::SumOfRatios).with(carriedAndHalves), true),
                ElementsAre("Rank No  Name                   Points Swiss Carry Ratio  Ratio",
                            "  1   1  Player 1                 12.00      3    9   100.00 100.00"));
    EXPECT_THAT(headingAndLeader(TournamentBuilder(2).with(carriedAndHalves), true),
                ElementsAre("Rank No  Name                    Points Swiss Carry  Win %   Win %   Win %",
                            "  1   1  Player 1                 12.00      3    9   0.0000 **.****  0.0000"));
}

TEST_F(StandingsPrintoutTest, OnlyTheStandingsBeforeTheCutListThoseWhoMissedIt)
{
    open(TournamentBuilder(4).play(1).with([](Tournament &t) {
        t.cutRound = 1;
        t.player(4).status = PlayerStatus::missedCut();
    }));
    EXPECT_THAT(standingsPrintout(context(), StandingsScope::BeforeCut, false).pages().at(0).join('\n'),
                HasText("Player 4"));
    // Player 4 is still in the tournament and played round 1; the status alone keeps the name out
    // here.
    EXPECT_THAT(standingsPrintout(context(), StandingsScope::Current, false).pages().at(0).join('\n'),
                testing::Not(HasText("Player 4")));
}

} // namespace
} // namespace tornivo
