/*
 * Checks the end-of-tournament summary as text: the top eight rows and headings, the lines shown
 * on screen, the printed pages, and the questions asked before viewing or printing. Layout is part
 * of what is tested, so rows are compared with their exact spacing and some lines by their
 * position. Most tests open a tournament in the session and pass its context to summaryLines or
 * summaryPrintout, while the top eight functions take a tournament and the texts directly.
 */
#include "reports/summary.h"

#include "reports/top_eight.h"
#include "rounds/playoff_pairing.h"
#include "support/session_test.h"

#include <QRegularExpression>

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
    // Player 3 has the highest score, 9, and would rank first. Dropping out leaves nine active
    // players, so there are still eight rows and player 1 leads with 6. The one who left is named
    // in the summary instead.
    tournament().player(3).status = PlayerStatus::droppedOutAfter(1);
    const QStringList rows = topEightRows(tournament(), texts, 4);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], "1   1  Player 1                   6        3      -     1    0");
    // Players 1 and 2 met in round 1, which is the "Yes" in this row. The leader has a dash in
    // that column.
    EXPECT_EQ(rows[1], "2   2  Player 2                   3        6      Yes   1    0");
    EXPECT_THAT(summaryLines(context(), {}, {}), Contains("After round  1:   3 Player 3"));
}

TEST_F(Summary, ShowsTheFiguresOfEachScoringSystem)
{
    // Each case checks a single row, the one at the given rank, since the widths and decimals of
    // the figures depend on the scoring system, on half points and on the semi-double.
    const struct {
        Scoring scoring;
        bool halfPoints;
        bool semiDouble;
        int rank;
        const char *row;
    } cases[] = {
        {Scoring::SumOfRatios, false, false, 2,
         "2  11  Player 11                  8   245.83 246.67  No    2    0"},
        {Scoring::Points, true, false, 4, "4   2  Player 2               18.00    42.67      No    1    0"},
        {Scoring::WinPercentage, true, false, 1,
         "1  13  Player 13               9.50  30.3030 66.6667 44.4444  -     1    0"},
        {Scoring::Points, false, true, 6,
         "6   6  Player 6                22/16      61      Yes   3    0      6"},
    };
    for (const auto &each : cases) {
        const Tournament played = TournamentBuilder(13, each.scoring)
                                      .with([&](Tournament &t) {
                                          // Half a point for a draw makes totals print with
                                          // decimals, as in 18.00 and 9.50. Which setting takes it
                                          // depends on whether duel results are converted to match
                                          // points.
                                          if (each.halfPoints)
                                              (t.settings.pointConversion ? t.settings.matchDrawPoints
                                                                          : t.settings.duelDrawPoints) = 0.5;
                                          t.semiDouble = each.semiDouble;
                                          // Ratings are set in all cases but show only in the
                                          // semi-double: player 6 has "22/16", the total with and
                                          // without the carried 6, and that 6 again in the last
                                          // column.
                                          for (PlayerRecord &player : t.players)
                                              player.rating = player.number;
                                      })
                                      .play(4);
        EXPECT_EQ(topEightRows(played, texts, 4).at(each.rank - 1), each.row);
        EXPECT_EQ(topEightColumnHeadings(played, texts).last().endsWith(" Carry"), each.semiDouble);
    }
}

TEST_F(Summary, NamesThePlayoffAndTheTopEightByTheKindOfTournament)
{
    // This text is expected twice in a completed semi-double, over the playoff and over the top
    // eight. In the cases below the bare name means this string, not the flag of the struct.
    const QString semiDouble = texts[Msg::FinalResultOfSemiDouble];
    const struct {
        const char *partnerCode;
        bool isTournament2;
        bool semiDouble;
        int rounds;
        QStringList headings;
    } cases[] = {
        {"K417", false, false, 1, {"Final result:", "Pairvex Top 8:"}},
        {"K418", false, false, 1, {"Final result of tournament 1:"}},
        {"K416", true, false, 1, {"Final result of the double tournament:", "Pairvex tournament 2, Top 8:"}},
        {"K416", true, false, 2, {"Final result of the double tournament:", "Provisional Pairvex Top 8:"}},
        {"K417", false, true, 1, {semiDouble, semiDouble}},
        {"K417", false, true, 2, {semiDouble, "Provisional Pairvex Top 8: Semi-Double Tournament"}},
    };
    // One round is played, so a setting of 1 round makes the tournament complete and 2 makes the
    // top eight provisional. It is opened once, because each case overwrites all four fields.
    open(TournamentBuilder(8).play(1));
    for (const auto &each : cases) {
        tournament().partnerCode = each.partnerCode;
        tournament().isTournament2 = each.isTournament2;
        tournament().semiDouble = each.semiDouble;
        tournament().settings.rounds = each.rounds;
        // The bracket is passed so that there is a final result to head, and the filter leaves
        // only the heading lines, in their order.
        EXPECT_EQ(
            summaryLines(context(), PlayoffBracket::ofSize(4), {}).filter(QRegularExpression("Final|Top 8")),
            each.headings);
    }
}

TEST_F(Summary, TellsOfTheStaffAndTheCutOnScreenAndOnPaper)
{
    open(TournamentBuilder(8).play(2).with([](Tournament &t) {
        // One chained assignment sets both flags. The second is behind the line about zeroed
        // tiebreakers.
        t.settings.sanctioned = t.ignoreBeforeCut = true;
        t.settings.judge2 = "J";
        t.settings.orderedPairingCount = 3;
        t.settings.cutSize = 8;
        t.cutRound = 2;
    }));
    const QString shown = summaryLines(context(), {}, QStringList{"An entry"}).join('\n');
    EXPECT_THAT(shown, HasText("Head Judge \n  Judge      J\n  Organizer"));
    // The 3 comes from orderedPairingCount, the 8 from cutSize and the 2 from cutRound.
    EXPECT_THAT(shown, HasText("used 3 time(s)\nThe last cut was 8 players after round 2\n"
                               "Tiebreakers were zero'ed after the cut\n"));
    EXPECT_TRUE(shown.endsWith("Log of cuts:\n============\n \nAn entry"));

    const QString printed = summaryPrintout(context(), {}).pages().at(0).join('\n');
    // The second judge is set but left out on paper, where the organizer follows the head judge
    // directly. The log of cuts is likewise passed only for the screen.
    EXPECT_THAT(printed, HasText("Head Judge \n  Organizer"));
    EXPECT_THAT(printed, HasText("after the cut.\n\nByes:\n====\n\n None\n"));
}

TEST_F(Summary, GivesThePlacesOfThePlayoff)
{
    open(TournamentBuilder(8).rounds(3).play(3));
    PlayoffBracket playoff = PlayoffBracket::ofSize(4);
    // A fresh bracket has no results yet, so the summary says that the playoff is not completed.
    EXPECT_THAT(summaryLines(context(), playoff, {}), Contains(texts[Msg::PlayoffNotCompleted]));
    // Each entry holds the table, the two players and their scores. Table 3 gives 1-2, so player 2
    // wins 2-1, and 9-9 at table 4 stands for a match not played, which leaves both players in
    // third place.
    playoff.rounds.back() = {{3, 1, 2, 1, 2}, {4, 3, 4, 9, 9}};
    EXPECT_THAT(summaryLines(context(), playoff, {}).mid(9, 4),
                ElementsAre("Winner     Player 2 (won 2-1)", "Runner-up  Player 1",
                            "3rd place  Player 3 (not played)", "3rd place  Player 4 (not played)"));
}

TEST_F(Summary, ALongListOfByesGoesOnUnderTheNextPagesTitle)
{
    open(TournamentBuilder(60)
             .with([](Tournament &t) {
                 // Forty byes are more than the first page can take along with the rest, so the
                 // list has to break.
                 for (int player = 1; player <= 40; ++player)
                     t.player(player).awardedByes = 1;
             })
             .play(1));
    const Printout printout = summaryPrintout(context(), {});
    ASSERT_EQ(printout.pages().size(), 2U);
    // The first five lines of the new page come before the list, which goes on with the 31st bye
    // and loses none at the break.
    EXPECT_EQ(printout.pages()[1][5], "Round  1:  31 Player 31 (awarded)");
    EXPECT_EQ(printout.pages()[1].last(), "Played the last round  60");
}

TEST_F(Summary, AProvisionalViewDropsATrialPlayoffAndNeedsEightPlayers)
{
    PlayoffPairing(open(TournamentBuilder(7).play(1))).pair(4);
    // Asserted first, because the later check that the file is gone would mean nothing if pairing
    // the playoff had not written it.
    ASSERT_TRUE(directory.exists("K417elim.dat"));
    EXPECT_FALSE(prepareSummaryView(session()));
    EXPECT_FALSE(directory.exists("K417elim.dat"));
    // Both messages come in one call: the unfinished tournament is reported first, then the seven
    // players who are too few for a top eight.
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(texts[Msg::TournamentNotCompleted], texts[Msg::FewerThanEightActive]));
}

TEST_F(Summary, AProvisionalPrintoutIsAskedForAndKeepsThePlayoff)
{
    open(TournamentBuilder(8));
    directory.write("K417elim.dat", "4");
    // The answers are used up in order, so the first request to print is declined and the second
    // accepted. Unlike the provisional view, neither deletes the playoff file.
    prompter.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(mayPrintSummary(session()));
    EXPECT_TRUE(mayPrintSummary(session()));
    EXPECT_TRUE(directory.exists("K417elim.dat"));
    EXPECT_THAT(summaryPrintout(context(), {}).pages().at(0), Contains(texts[Msg::ProvisionalTop8]));
}

TEST(TopEightHeadings, CarryStandsOverItsColumnInFrenchToo)
{
    for (const Scoring scoring : {Scoring::Points, Scoring::SumOfRatios, Scoring::WinPercentage}) {
        const Tournament tournament =
            TournamentBuilder(8, scoring).with([](Tournament &t) { t.semiDouble = true; });
        const auto carryColumn = [&](Language language) {
            return topEightColumnHeadings(tournament, Texts(language)).last().indexOf("Carry");
        };
        // Rows are laid out in fixed character columns, so a translated heading of another length
        // to the left would push the word away from its figures.
        EXPECT_EQ(carryColumn(Language::French), carryColumn(Language::English));
    }
}

} // namespace

} // namespace tornivo
