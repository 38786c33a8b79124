/*
 * Checks the standings table and the tiebreaker details by building small tournaments, opening
 * them in the session and comparing the cells with worked figures. A test opens a tournament
 * first, then may change its settings or players in memory, and then asks for a table, which shows
 * those changes. Rows are mostly compared as one string, with the cells parted by '|' and all
 * blanks removed.
 */
#include "reports/standings_table.h"
#include "reports/tiebreaker_details.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

QString joined(const QStringList &cells)
{
    // Blanks inside a cell go too, so expected rows read "Player2" and "Pointequivalence/Win%",
    // and padding of a figure cannot fail a test.
    return cells.join('|').remove(' ');
}

QStringList joinedRows(const Table &table)
{
    QStringList rows;
    for (const TableRow &row : table.rows)
        rows << joined(row.cells);
    return rows;
}

using StandingsTables = SessionTest;
using enum StandingsScope;

TEST_F(StandingsTables, HaveTheColumnsOfTheScoringSystem)
{
    // The last number is the index of the last selected column. With three leading cells for rank,
    // number and name, the first layout has cells 0 to 4 and all are selected, while the third has
    // cells 0 to 8 and the selection ends at 6, before the last two.
    const std::vector<std::tuple<Scoring, bool, QString, int>> layouts{
        {Scoring::Points, false, "2|0", 4},
        {Scoring::SumOfRatios, false, "3|100.00|100.00|0", 5},
        {Scoring::SumOfRatios, true, "8|3|5|100.00|100.00", 7},
        {Scoring::WinPercentage, false, "3|0.0000|100.0000|0.0000|0|1/1/0", 6},
        {Scoring::WinPercentage, true, "8|3|5|0.0000|100.0000|0.0000|1/1/0", 8},
    };
    for (const auto &[scoring, semiDouble, figures, lastSelected] : layouts) {
        open(TournamentBuilder(2, scoring).round({{2, 1, {{2, 0}}}}));
        tournament().semiDouble = semiDouble;
        // The rating counts only in a semi-double: there the total is 8, the 3 points won plus
        // these 5, and both parts get a column. In the other layouts it leaves the total alone.
        tournament().player(2).rating = 5;
        const Table table = standingsTable(context(), Current);
        EXPECT_EQ(joined(table.rows[0].cells), "1|2|Player2|" + figures);
        EXPECT_EQ(table.headings.back().size(), table.rows[0].cells.size());
        EXPECT_EQ(table.selection->lastColumn, lastSelected);
    }
}

TEST_F(StandingsTables, ProvisionalRanksMarkThoseStillPlaying)
{
    // The match of 1 and 2 has a result, if only 0-0, and player 5 has a bye, so only 3 and 4
    // still lack a result and get the asterisk.
    open(TournamentBuilder(5).play(1).round({{1, 2, {{0, 0}}}, {3, 4}}, {5}));
    for (const TableRow &row : standingsTable(context(), Provisional).rows)
        EXPECT_EQ(row.cells[0].endsWith('*'), row.record == 3 || row.record == 4) << row.record;
}

TEST_F(StandingsTables, OnlyThoseBeforeTheCutListWhoMissedIt)
{
    open(TournamentBuilder(4).round({{1, 2, {{0, 2}}}, {3, 4, {{1, 2}}}}).with([](Tournament &t) {
        t.cutRound = 1;
        t.player(1).status = PlayerStatus::droppedOutAfter(1);
        t.player(3).status = PlayerStatus::missedCut();
    }));
    const auto listed = [&](StandingsScope scope) {
        std::vector<int> players;
        for (const TableRow &row : standingsTable(context(), scope).rows)
            players.push_back(row.record);
        return players;
    };
    EXPECT_THAT(listed(Current), ElementsAre(2, 4));
    // Player 3, who missed the cut, comes after those still in, while player 1, who dropped out,
    // is in neither list. The two zeros are rows that belong to no player.
    EXPECT_THAT(listed(BeforeCut), ElementsAre(2, 4, 3, 0, 0));
}

TEST_F(StandingsTables, DetailsEndInTheFiguresOfTheStandings)
{
    for (const Scoring scoring : {Scoring::SumOfRatios, Scoring::WinPercentage}) {
        open(TournamentBuilder(9, scoring).play(5).with([](Tournament &t) { t.cutRound = 3; }));
        for (const StandingsScope scope : {Current, BeforeCut}) {
            const TableRow leader = standingsTable(context(), scope).rows[0];
            const QStringList sums = tiebreakerDetails(context(), scope, leader.record).rows.back().cells;
            // Only cells with a decimal point are compared, once the first two cells and the
            // percent signs are gone, so whole numbers such as match points play no part.
            EXPECT_EQ(sums.mid(2).filter(".").replaceInStrings("%", ""), leader.cells.filter("."));
        }
    }
}

TEST_F(StandingsTables, DetailsUpliftTheResistanceForByes)
{
    // Player 1 has two rounds but one opponent, hence the factor 2/1 = 2.00. Player 2 scored 3 + 4
    // = 7, the uplift adds 1.00 times 7, and the total is 14.
    open(TournamentBuilder(3, Scoring::Points).round({{1, 2, {{6, 3}}}}, {3}).round({{2, 3, {{4, 1}}}}, {1}));
    EXPECT_THAT(joinedRows(tiebreakerDetails(context(), Current, 1)),
                ElementsAre("1|Player1|2|1||2.00", "2|Player2|2|2|7|1.00|7", "|SubTotal|||7||7",
                            "|Uplift||||1.00|7", "1|Total|||||14"));
}

TEST_F(StandingsTables, DetailsShowTheMinimumOfMatchPoints)
{
    open(TournamentBuilder(2).round({{1, 2, {{2, 1}}}}));
    tournament().settings.matchWinVariant = MatchWinVariant::SanctioningBody;
    // Player 2 lost the only match, yet counts with the minimum of 1 point out of 3, which gives
    // 33.3333. The duels give 3 points out of 9, also 33.3333.
    EXPECT_THAT(joinedRows(tiebreakerDetails(context(), Current, 1)),
                ElementsAre("1|Player1||||3|6|66.6667", "", "2|Player2|1/0/0|1|<-minimum|3|3",
                            "|Totals||1||3|3", "|Pointequivalence/Win%|1^2*3|3|33.3333|9||33.3333",
                            "||Tie1|Tie2|Tie3", "1|Tiebreakers|33.3333|66.6667%|33.3333%"));

    // Without the minimum, player 2 keeps 0 out of 3 match points, so that figure falls to 0.0000
    // while the duel figure stays at 33.3333.
    tournament().settings.matchWinVariant = MatchWinVariant::Own;
    EXPECT_THAT(joinedRows(tiebreakerDetails(context(), Current, 1)).mid(2, 3),
                ElementsAre("2|Player2|1/0/0|0||3|3", "|Totals|1/--/--|0||3|3",
                            "|Pointequivalence/Win%|1*3|3|0.0000|9||33.3333"));
}

} // namespace

} // namespace tornivo
