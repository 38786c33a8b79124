/*
 * Checks the match program by table and by player, both as tables of cells and as printed pages.
 * The fixture opens six players and two rounds; round 1 supplies results and byes, round 2 the
 * pairings whose points must come from round 1 alone. Tests that need other scoring open a
 * tournament of their own.
 */
#include "reports/match_program.h"

#include "support/session_test.h"

namespace tornivo {
namespace {

class MatchProgramTest : public SessionTest {
protected:
    /// Round 1 is complete, with both kinds of bye; round 2 has one result.
    MatchProgramTest()
    {
        open(TournamentBuilder(6)
                 .with([](Tournament &t) {
                     // This makes player 6's bye in round 1 an awarded one, while player 5's stays
                     // ordinary.
                     t.player(6).awardedByes = 1;
                     t.player(4).name = t.player(5).name = "Åse";
                 })
                 .round({{1, 2, MatchResult{2, 1, 0}}, {3, 4, MatchResult{0, 0, 1}}}, {5, 6})
                 .round({{1, 5, MatchResult{0, 2, 0}}, {6, 3, {}}, {2, 4, {}}}));
    }

    static QStringList columnOf(const Table &table, int column)
    {
        QStringList cells;
        for (const TableRow &row : table.rows)
            cells << row.cells[column].trimmed();
        return cells;
    }
};

TEST_F(MatchProgramTest, TablesStandBetweenOrdinaryAndAwardedByes)
{
    const Table table = matchProgramByTable(context(), 1);
    EXPECT_THAT(columnOf(table, 3), ElementsAre("", "2-1-0", "0-0-1", ""));
    EXPECT_THAT(columnOf(table, 4), ElementsAre("*** BYE ***", "Player 2", "Åse", "*** Awarded Bye ***"));
    // Past the seven heading lines the figures are match points: 2-1-0 in games is 3-0, a draw 1-1
    // and either bye 3.
    EXPECT_THAT(matchProgramByTablePrintout(context(), 1).pages().at(0).mid(7),
                ElementsAre("      Åse (5)                        ** BYE **                     3", "",
                            "  1   Player 1 (1)                 - Player 2 (2)                  3-0",
                            "  2   Player 3 (3)                 - Åse (4)                       1-1",
                            "      Player 6 (6)                   ** Awarded Bye **             3"));
}

TEST_F(MatchProgramTest, OnlyTheRoundBeingPlayedShowsThePointsBeforeIt)
{
    EXPECT_THAT(columnOf(matchProgramByPlayer(context(), 1), 1), testing::Each(""));
    // The rows run Åse (5), Åse (4), then players 1, 2, 3 and 6. Player 5 shows 3 for the bye; the
    // win already entered for round 2 would make it 6.
    EXPECT_THAT(columnOf(matchProgramByPlayer(context(), 2), 1), ElementsAre("3", "1", "3", "0", "1", "3"));
    EXPECT_THAT(matchProgramByTablePrintout(context(), 2).pages().at(0).at(7), HasText(" 3-3"));
    EXPECT_EQ(matchProgramByPlayerPrintout(context(), 2).pages().at(0).at(8),
              "Åse (4)                       1    3  Player 2 (2)                   0");
}

TEST_F(MatchProgramTest, HalfPointsAreAlignedByTableAndLeftOutByPlayer)
{
    open(TournamentBuilder(4)
             .with([](Tournament &t) { t.settings.matchDrawPoints = 0.5; })
             .round({{1, 2, MatchResult{2, 0, 0}}, {3, 4, MatchResult{1, 1, 1}}})
             .round({{1, 3, {}}, {4, 2, {}}}));
    const QStringList byTable = matchProgramByTablePrintout(context(), 2).pages().at(0);
    // Round 1 left players 1 to 4 with 3, 0, 0.5 and 0.5 points. The 3 is padded so that the
    // second figures line up.
    EXPECT_EQ(byTable.at(7).mid(66), "3   0.5");
    EXPECT_EQ(byTable.at(8).mid(66), "0.5 0");
    EXPECT_EQ(matchProgramByPlayerPrintout(context(), 2).pages().at(0).at(7),
              "Player 1 (1)                       1  Player 3 (3)");
}

TEST_F(MatchProgramTest, Round1OfASemiDoubleShowsThePointsCarriedByPlayerOnly)
{
    open(TournamentBuilder(2).round({{1, 2, {}}}).with([](Tournament &t) {
        t.semiDouble = true;
        // In a semi-double the rating field holds the points carried. Column 4 is the opponent's,
        // so player 1's row shows 0 and player 2's shows 12.
        t.player(1).rating = 12;
    }));
    EXPECT_THAT(columnOf(matchProgramByPlayer(context(), 1), 4), ElementsAre("0", "12"));
    EXPECT_EQ(matchProgramByPlayerPrintout(context(), 1).pages().at(0).at(7),
              "Player 1 (1)                 12    1  Player 2 (2)                   0");
    EXPECT_EQ(matchProgramByTablePrintout(context(), 1).pages().at(0).at(7),
              "  1   Player 1 (1)                 - Player 2 (2)");
}

TEST_F(MatchProgramTest, OfNamesakesTheOneWithTheByeComesFirst)
{
    // By number alone, player 4 would come before player 5.
    EXPECT_THAT(columnOf(matchProgramByPlayer(context(), 1), 0).mid(0, 2), ElementsAre("Åse (5)", "Åse (4)"));
}

} // namespace
} // namespace tornivo
