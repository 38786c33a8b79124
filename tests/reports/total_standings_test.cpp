/*
 * Checks the combined standings of a double tournament, whose halves here are J100 and K417. The
 * fixture joins two tournaments, puts the first on disk and opens the second, and
 * combineDoubleTotals then brings in the first from its files. The result is checked as a stored
 * file, a table row and a printed line.
 */
#include "reports/total_standings.h"
#include "support/ranked_tournament.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

class TotalStandings : public SessionTest {
protected:
    CombinedStandings combine(Tournament first, Tournament second)
    {
        joinAsDouble(first, second);
        // The first half must be on disk before the totals are combined, because only the session
        // of the second is handed over.
        directory.put(first);
        return combineDoubleTotals(open(second));
    }
    QString firstRow(const CombinedStandings &combined)
    {
        return totalStandingsTable(context(), combined).rows.at(0).cells.join(' ').simplified();
    }
    QString firstLine(const CombinedStandings &combined)
    {
        // Eight lines of title and headings come before the first player on a page.
        return totalStandingsPrintout(context(), combined).pages().at(0).at(8);
    }
};

TEST_F(TotalStandings, CountThoseWhoAreActiveInBothHalves)
{
    // The sums are 6, 6 and 12 for players 1 to 3 and 0 for player 6. Players 4 and 5 each dropped
    // out of one half, and 7 and 8 are only in the second, so even the 9 points of player 7 do not
    // count.
    Tournament first = withPoints({0, 6, 6, 3, 0, 0});
    Tournament second = withPoints({6, 0, 6, 3, 0, 0, 9, 0});
    first.player(4).status = second.player(5).status = PlayerStatus::droppedOutAfter(1);
    const CombinedStandings combined = combine(first, second);
    EXPECT_EQ(directory.read("K417dtot.dat"), "3,\"012.0\"\r\n1,\"006.0\"\r\n2,\"006.0\"\r\n6,\"000.0\"\r\n");
    EXPECT_EQ(firstRow(combined), "1 3 Player 3 12 6 6 3 6 3");
    EXPECT_EQ(firstLine(combined),
              "  1    3 Player 3                  12      6      6      3      6      3");

    EXPECT_TRUE(mayViewDoubleTotals(session()));
    EXPECT_FALSE(mayPrintDoubleTotals(session()));
    const auto files = directory.files();
    // With a damaged first half nothing is combined, and the totals already stored must survive
    // unchanged.
    directory.write("J100slut.dat", "1,2,3");
    EXPECT_THAT(combineDoubleTotals(session()), IsEmpty());
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("from round 3"), HasText("J100 not found")));
    EXPECT_EQ(directory.read("K417dtot.dat"), files.at("K417dtot.dat"));
}

TEST_F(TotalStandings, RatiosAddUpAndPercentagesAreWorkedOutAnew)
{
    const auto play = [&](Scoring scoring) {
        Tournament second = TournamentBuilder(2, scoring).round({{1, 2, {{2, 0}}}});
        second.settings.matchWinVariant = MatchWinVariant::SanctioningBody;
        return combine(TournamentBuilder(2, scoring).round({{1, 2, {{2, 1}}}}), second);
    };
    const CombinedStandings ratios = play(Scoring::SumOfRatios);
    EXPECT_EQ(firstRow(ratios), "1 1 Player 1 6 200.00 200.00 3 100.00 100.00 3 100.00 100.00");
    EXPECT_EQ(firstLine(ratios).mid(32), "    6      200.00   200.00");

    const CombinedStandings percentages = play(Scoring::WinPercentage);
    // Player 1 won 2 of 3 duels and then 2 of 2, so the total is 4 of 5, or 80.0000, not the mean
    // of 66.6667 and 100.0000.
    EXPECT_EQ(firstRow(percentages),
              "1 1 Player 1 6 08.3333 80.0000 20.0000 3 00.0000 66.6667 33.3333 3 33.3333 100.0000 00.0000");
    EXPECT_EQ(firstLine(percentages).mid(32), "    6    08.3333   80.0000 20.0000");
}

TEST_F(TotalStandings, APageHolds51PlayersUnderItsOwnHeadings)
{
    const CombinedStandings combined =
        combine(TournamentBuilder(120).play(1), TournamentBuilder(120).play(1));
    const Printout printout = totalStandingsPrintout(context(), combined);
    QStringList ranks;
    for (const QStringList &page : printout.pages()) {
        EXPECT_THAT(page.at(3), HasText("J100 and K417 after round 1"));
        // Joins the first and last rank of a page: 120 players fill two pages of 51 and leave 18
        // for the third.
        ranks << page.at(8).left(4) + page.last().left(3);
    }
    EXPECT_THAT(ranks, ElementsAre("  1  51", " 52 102", "103 120"));
}

} // namespace

} // namespace tornivo
