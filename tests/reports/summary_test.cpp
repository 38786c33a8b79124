#include "reports/summary.h"

#include "reports/top_eight.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

using Summary = SessionTest;
using testing::Contains;

TEST_F(Summary, RanksActivePlayersAndTellsWhomTheyMet)
{
    open(
        TournamentBuilder(10, Scoring::Points)
            .round(
                {{1, 2, {{6, 3}}}, {3, 4, {{9, 0}}}, {5, 6, {{3, 3}}}, {7, 8, {{3, 3}}}, {9, 10, {{3, 3}}}}));
    tournament().player(3).status = PlayerStatus::droppedOutAfter(1);
    const QStringList rows = topEightRows(tournament(), texts, 4);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], "1   1  Player 1                   6        3      -     1    0");
    EXPECT_EQ(rows[1], "2   2  Player 2                   3        6      Yes   1    0");
    EXPECT_THAT(summaryLines(context(), {}, {}), Contains("After round  1:   3 Player 3"));
}

TEST_F(Summary, GivesThePlacesOfThePlayoff)
{
    open(TournamentBuilder(8).rounds(3).play(3));
    PlayoffBracket playoff = PlayoffBracket::ofSize(4);
    EXPECT_THAT(summaryLines(context(), playoff, {}), Contains(texts[Msg::PlayoffNotCompleted]));
    playoff.rounds.back() = {{3, 1, 2, 1, 2}, {4, 3, 4, 9, 9}};
    EXPECT_THAT(summaryLines(context(), playoff, {}).mid(9, 4),
                ElementsAre("Winner     Player 2 (won 2-1)", "Runner-up  Player 1",
                            "3rd place  Player 3 (not played)", "3rd place  Player 4 (not played)"));
}

TEST_F(Summary, ALongListOfByesGoesOnUnderTheNextPagesTitle)
{
    open(TournamentBuilder(60)
             .with([](Tournament &t) {
                 for (int player = 1; player <= 40; ++player)
                     t.player(player).awardedByes = 1;
             })
             .play(1));
    const Printout printout = summaryPrintout(context(), {});
    ASSERT_EQ(printout.pages.size(), 2U);
    EXPECT_EQ(printout.pages[1][5], "Round  1:  31 Player 31 (awarded)");
    EXPECT_EQ(printout.pages[1].last(), "Played the last round  60");
}

TEST_F(Summary, AProvisionalViewDropsThePlayoffAndNeedsEightPlayers)
{
    open(TournamentBuilder(7).play(1));
    directory.write("K417elim.dat", "4");
    EXPECT_FALSE(prepareSummaryView(session()));
    EXPECT_FALSE(directory.exists("K417elim.dat"));
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(texts[Msg::TournamentNotCompleted], texts[Msg::FewerThanEightActive]));
}

} // namespace

} // namespace tornivo
