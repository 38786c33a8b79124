/*
 * Checks the progress report, which lists a player's rounds with opponent, game result and points,
 * and the questions asked before it is printed. Each test builds a tournament, then compares lines
 * of the printed pages, whose first seven are headings, or the order chosen and the prompter's
 * texts.
 */
#include "reports/progress_report.h"

#include "support/session_test.h"

namespace tornivo {
namespace {

using ProgressReportTest = SessionTest;

TEST_F(ProgressReportTest, ColumnsLineUpForByesDropOutsAndAPlayerWhoMissedRound1)
{
    open(TournamentBuilder(3)
             .round({{1, 2, MatchResult{2, 1, 0}}})
             .round({{3, 1, MatchResult{0, 1, 2}}})
             .with([](Tournament &t) { t.player(2).status = PlayerStatus::droppedOutAfter(2); })
             .round({}, {1}));
    // The three digits are wins, draws and losses from the listed player's side. The result {0, 1,
    // 2}, in wins, losses and draws, is 120 for player 1 and 021 for player 3.
    EXPECT_THAT(progressReport(context(), ProgressOrder::ByNumber).pages().at(0).mid(7),
                ElementsAre("  1 Player 1                  2 Player 2                1   201    3-0",
                            "                              3 Player 3                2   120    3-0",
                            "                                Bye                     3          3", "",
                            "  2 Player 2                  1 Player 1                1   102    0-3",
                            "                                Dropped out             2", "",
                            "  3 Player 3                  1 Player 1                2   021    0-3", ""));
}

TEST_F(ProgressReportTest, AScoreIsInHalvesOrInThePointsOfAPointSystem)
{
    const auto firstResult = [this](TournamentBuilder builder, MatchResult result) {
        open(builder.round({{1, 2, result}}));
        return progressReport(context(), ProgressOrder::ByName).pages().at(0).at(7).mid(57);
    };
    const auto halves = [](Tournament &t) { t.settings.matchDrawPoints = 0.5; };
    EXPECT_EQ(firstResult(TournamentBuilder(2).with(halves), {0, 0, 1}), "   010  0.5-0.5");
    // With a point system the result itself is the score, and the place of the three digits stays
    // blank.
    EXPECT_EQ(firstResult(TournamentBuilder(2, Scoring::Points), {6, 3, 0}), "     6-3");
}

TEST_F(ProgressReportTest, APlayerIsNotBegunWithoutRoomForAllHisRounds)
{
    // Six rounds and a blank line make 7 lines a player. Seven players take 49, and the eighth
    // moves to page 2 whole.
    open(TournamentBuilder(10).play(6));
    EXPECT_THAT(progressReport(context(), ProgressOrder::ByNumber).pages().at(1).at(7),
                HasText("  8 Player 8  "));
}

TEST_F(ProgressReportTest, AsksBeforePrintingAndTakesOnlyTheTwoOrders)
{
    open(TournamentBuilder(40).play(5));
    // Two questions are confirmed in each of the two calls.
    prompter.answers.assign(4, Answer::Ok);
    prompter.inputs = {"2", "3"};
    EXPECT_EQ(askForProgressReport(session()), ProgressOrder::ByName);
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(HasText("not finished"), "This report is about 5 pages", HasText("2. Name")));
    EXPECT_EQ(askForProgressReport(session()), std::nullopt);
}

} // namespace
} // namespace tornivo
