/*
 * Types and reads in match results and checks memory, disk and the windows that follow them. An
 * entry is a table number, Enter, one digit for each score and Enter, with the drawn duels reached
 * by Tab. Saving is part of storing: if the disk fails, the tournament in memory must be without
 * the result too. Some tests change the round or settings behind an open window, which must then
 * work with what it finds.
 */
#include "rounds/bookkeeping.h"
#include "ui/window_test.h"

#include <QPlainTextEdit>

namespace tornivo {

namespace {

class ResultsWindows : public WindowTest {
protected:
    // Round 1 is played and round 2 drawn without results, so three tables wait for entry.
    void openEntry(Scoring scoring = Scoring::WinPercentage)
    {
        open(TournamentBuilder(6, scoring).play(1).round({{1, 2}, {3, 4}, {5, 6}}));
        choose(MenuItem::EnterResults);
    }

    // Empty while the match has no result. The table must exist in that round, as the match is
    // used without a check.
    std::optional<MatchResult> resultAt(int table, int round = 2)
    {
        return tournament().round(round).matchAt(table)->result;
    }
};

TEST_F(ResultsWindows, ARoundIsTypedWithoutTheMouse)
{
    openEntry();
    EXPECT_FALSE(isShown(WindowId::Status));
    // Table 2 gets 2-1, then table 1 gets 1-1 with one drawn duel. Table 3 remains, and its result
    // below completes the round, which closes the entry and brings up Status.
    type("2\n21\n1\n11\t1\n");
    EXPECT_EQ(resultAt(2), MatchResult(2, 1, 0));
    EXPECT_EQ(resultAt(1), MatchResult(1, 1, 1));
    EXPECT_TRUE(isSaved());
    EXPECT_THAT(control<LineList>("tables")->lines(), ElementsAre("  3"));

    press(Qt::Key_A, Qt::AltModifier);
    type("3\n02\n");
    EXPECT_FALSE(isShown(WindowId::ResultEntry));
    EXPECT_TRUE(isShown(WindowId::Status));
    EXPECT_EQ(directory.reopen()->completedRound(), 2);
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(ResultsWindows, TheFirstDigitIsNotHeldAgainstAScoreStillToBeTyped)
{
    openEntry(Scoring::Points);
    // After the 4 the second score is still blank, and judging the pair then would be too early.
    // Complete, it is 4-1 and passes without a beep.
    type("1\n41\n");
    EXPECT_EQ(dialogs.beeps, 0);
    dialogs.answers = {Answer::Ok};
    type("1\n06\n");
    EXPECT_EQ(resultAt(1), MatchResult(0, 6, 0));
}

TEST_F(ResultsWindows, ARefusedResultIsNeverStored)
{
    openEntry();
    type("1\n22");
    EXPECT_TRUE(control("warning")->isVisible());
    type("\n");
    EXPECT_EQ(textOf("scoreB"), "");

    type("3\t0\t0");
    // Changing the box to 1 and back to 0 takes the warning away. Enter must check the result
    // itself and not go by whether a warning shows.
    fill("drawnDuels", "1");
    fill("drawnDuels", "0");
    EXPECT_FALSE(control("warning")->isVisible());
    type("\n");
    EXPECT_TRUE(control("warning")->isVisible());
    EXPECT_FALSE(resultAt(1));
}

TEST_F(ResultsWindows, AResultThatCouldNotBeSavedIsTypedAgainAsANewEntry)
{
    openEntry();
    // No step is left to the disk, so saving fails. The result may not stay in memory, or typing
    // it again would be a correction instead of a new entry.
    directory.disk.stepsLeft = 0;
    type("1\n21\n");
    directory.disk.stepsLeft.reset();
    EXPECT_FALSE(resultAt(1));

    type("1\n21\n");
    EXPECT_EQ(resultAt(1), MatchResult(2, 1, 0));
    EXPECT_TRUE(isSaved());
}

TEST_F(ResultsWindows, CorrectsAPreviousRound)
{
    openEntry();
    press(Qt::Key_P, Qt::AltModifier);
    // Round 1, table 2, score 0-1, which the list shows in match points as 0-3.
    type("1\n2\n01\n");
    EXPECT_EQ(resultAt(2, 1), MatchResult(0, 1, 0));
    EXPECT_THAT(control<LineList>("tables")->selectedLines(), ElementsAre("  2  0-3"));
    EXPECT_TRUE(isSaved());
}

TEST_F(ResultsWindows, ANameLeadsToItsBox)
{
    openEntry();
    press(Qt::Key_Backtab);
    type("player 4");
    press(Qt::Key_Backtab);
    type(" ");
    // Player 4 sits second at table 2, so the name leads to the second score box.
    EXPECT_EQ(focused(), "scoreB");
    click("score12");
    type("\n");
    EXPECT_EQ(resultAt(2), MatchResult(1, 2, 0));
}

TEST_F(ResultsWindows, EntrySurvivesTheDeletionOfItsRound)
{
    open(TournamentBuilder(4).round({{1, 2}, {3, 4}}));
    choose(MenuItem::EnterResults);
    type("1\n20");
    deleteCurrentRound(*desk().session());
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("No match program yet"));
    EXPECT_THAT(control<LineList>("players")->lines(), IsEmpty());
}

TEST_F(ResultsWindows, AFileIsReportedAsRecordedOnlyOnceItIsSaved)
{
    open(TournamentBuilder(4).round({{1, 2}, {3, 4}}));
    // The first line gives tournament and round, the next two a result each. The one for table 2
    // is refused and the other counted, but not before a save succeeds.
    driveA.write("KVRMATCH.DAT", "K417,1\r1,2,0,0\r2,3,0,0\r");
    choose(MenuItem::ReadResults);
    directory.disk.stepsLeft = 0;
    type("\n");
    EXPECT_THAT(control<QPlainTextEdit>("notes")->toPlainText(), testing::Not(HasText("successfully")));

    directory.disk.stepsLeft.reset();
    type("\n");
    EXPECT_THAT(control<QPlainTextEdit>("notes")->toPlainText(), HasText("\n\n1 match results for round 1"));
    EXPECT_THAT(control<LineList>("refusals")->lines(), ElementsAre("Result error 2 3 0 0"));
    EXPECT_TRUE(isSaved());
}

TEST_F(ResultsWindows, AFileIsReadOnlyWhileItFitsTheTournament)
{
    open(TournamentBuilder(4).play(1).round({{1, 2}, {3, 4}}));
    driveA.write("KVRMATCH.DAT", "K417,2\r1,2,0,0\r");
    choose(MenuItem::ReadResults);
    click("pointConversion");
    click("read");
    tournament().settings.ukScoring = true;
    click("read");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Point Conversion is active\n"), "Not optional"));
    EXPECT_FALSE(resultAt(1));

    deleteCurrentRound(*desk().session());
    EXPECT_THAT(currentWindow()->windowTitle(), HasText("round 1"));
}

TEST_F(ResultsWindows, OpenStandingsFollowTheResults)
{
    openEntry();
    choose(MenuItem::ViewStandings);
    switchTo(WindowId::ResultEntry);
    type("1\n20\n2\n20\n3\n20\n");
    switchTo(WindowId::Standings);
    EXPECT_THAT(currentWindow()->windowTitle(), HasText("Standings after round 2 at "));
}

} // namespace

} // namespace tornivo
