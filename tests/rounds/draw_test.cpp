/*
 * Checks the draw of a round and the restoring of the pairing it replaced. A draw goes through
 * consentToDraw, which asks before a round is given up, and then finishDraw, which stores the new
 * pairing and keeps the old one as a back-up. Restoring swaps the two, so it can be repeated. The
 * fixture holds two pairings of round 2 that differ in their bye, player 4 or player 2, and the
 * tests tell them apart by it.
 */
#include "rounds/draw.h"

#include "reports/pairing_views.h"
#include "rounds/restore.h"
#include "rounds/scoring.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

class DrawTest : public SessionTest {
protected:
    static TournamentBuilder afterRoundOne()
    {
        return TournamentBuilder(5).round({{1, 2, {{2, 0}}}, {3, 4, {{2, 0}}}}, {5});
    }
    // One result of round 2 is already entered here, while the new draw below has none.
    static Tournament announced() { return afterRoundOne().round({{1, 3, {{2, 1}}}, {5, 2}}, {4}); }
    static Tournament redrawn() { return afterRoundOne().round({{1, 5}, {3, 4}}, {2}); }

    void redraw()
    {
        open(announced());
        prompter.answers = {Answer::Ok};
        ASSERT_TRUE(consentToDraw(session()));
        // The whole round serves as the new pairing. It replaces round 2, which was given up just
        // before.
        ASSERT_TRUE(finishDraw(session(), Pairing{redrawn().round(2)}));
    }

    QString restore()
    {
        prompter.answers = {Answer::Ok};
        restorePreviousPairing(session());
        // Takes all pending messages and returns the last, so nothing is left over for a later
        // check.
        return prompter.takeTexts().back();
    }
};

TEST_F(DrawTest, ATournamentThatIsOverAndADeclinedNewDrawStayAsTheyAre)
{
    // The question depends on the state: the last round is over, round 2 is drawn without results,
    // or results are entered for it.
    const std::pair<Tournament, const char *> cases[] = {
        {afterRoundOne().with([](Tournament &t) { t.settings.rounds = 1; }), "is over\nIf you wish"},
        {redrawn(), "NEW DRAW of round 2\n"},
        {announced(), "entered for round 2\n"},
    };
    for (const auto &[before, text] : cases) {
        open(before);
        prompter.answers = {Answer::Cancel};
        EXPECT_FALSE(consentToDraw(session()));
        EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText(text)));
        EXPECT_EQ(tournament(), before);
    }
}

TEST_F(DrawTest, TheReportNamesTheMethodAndAnyIteration)
{
    const Tournament rated =
        TournamentBuilder(2).round({{1, 2}}).with([](Tournament &t) { t.settings.ratingAdjusting = true; });
    EXPECT_TRUE(drawReport(rated, {}, 1, texts).contains(" Split Method used"));
    // The same tournament reports the split method by default, so forcing a random draw overrides
    // it.
    EXPECT_TRUE(drawReport(rated, {.forceRandom = true}, 1, texts).contains(" Random Draw used"));
    EXPECT_THAT(drawReport(redrawn(), {.matchPointPairing = true}, 3, texts).join('|'),
                HasText("| Match Point pairing used||| Iteration level 3|| Updating files....finished."));
}

TEST_F(DrawTest, TheDrawOfANewRoundDropsTheBackUp)
{
    redraw();
    // With both tables entered round 2 is complete, and its old pairing can no longer be restored
    // although the files still exist. The next draw, for round 3, is what removes them.
    for (const int table : {1, 2})
        storeMatchResult(tournament(), 2, table, {2, 0});
    EXPECT_EQ(restore(), texts[Msg::NothingToRestore]);
    EXPECT_TRUE(session().store().exists(FileKind::PreviousMatchProgram));
    EXPECT_TRUE(finishDraw(session(), Pairing{redrawn().round(2)}));
    EXPECT_THAT(prompter.takeTexts(), IsEmpty());
    EXPECT_FALSE(session().store().exists(FileKind::PreviousMatchProgram));
    EXPECT_FALSE(session().store().exists(FileKind::PreviousByes));
}

TEST_F(DrawTest, ARoundThatCannotBeBackedUpIsNotReplaced)
{
    open(announced());
    const auto files = directory.files();
    prompter.answers = {Answer::Ok};
    ASSERT_TRUE(consentToDraw(session()));
    // The disk fails after the consent, when the back-up has to be written. Without a back-up the
    // old round must stay, in memory and in the files.
    directory.disk.stepsLeft = 0;
    EXPECT_FALSE(finishDraw(session(), Pairing{redrawn().round(2)}));
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("entered for round 2"), HasText("No space")));
    EXPECT_EQ(tournament(), announced());
    EXPECT_EQ(directory.files(), files);
}

TEST_F(DrawTest, RestoringTogglesThePairingsAndKeepsCorrectionsOfEarlierRounds)
{
    redraw();
    EXPECT_THAT(prompter.takeTexts().back(), HasText("round 2 has been deleted."));
    // The back-up of the byes names player 4, who had the bye in the replaced pairing.
    EXPECT_EQ(directory.read("K417bold.dat"), "4\r\n");
    // Round 1 is corrected after the back-up was made, and restoring round 2 must not undo that.
    storeMatchResult(tournament(), 1, 1, {0, 2});
    const Round corrected = tournament().round(1);

    EXPECT_EQ(restore(), texts[Msg::RestoreDone]);
    EXPECT_EQ(tournament().round(1), corrected);
    // The old pairing comes back without the 2-1 that had been entered for players 1 and 3.
    EXPECT_EQ(tournament().round(2), afterRoundOne().round({{1, 3}, {5, 2}}, {4}).build().round(2));
    EXPECT_TRUE(isSaved());
    restore();
    EXPECT_EQ(tournament().round(2), redrawn().round(2));
}

TEST_F(DrawTest, ABackUpForOtherPlayersIsRefused)
{
    redraw();
    // Player 2 no longer has an entry in round 2 but is in the stored pairing, so the back-up does
    // not fit the players of the round.
    tournament().round(2).setSchedule(2, {});
    const Tournament before = tournament();
    EXPECT_EQ(restore(), "Back-up file for round 2 not found");
    EXPECT_EQ(tournament(), before);
}

TEST_F(DrawTest, ARestoreThatIsCutShortLosesNeitherPairing)
{
    for (int steps = 0; steps < 12; ++steps) {
        directory.disk.stepsLeft.reset();
        redraw();
        directory.disk.stepsLeft = steps;
        restore();
        // Whichever pairing the reopened tournament holds, the back-up must hold the other: with
        // the bye at player 4 it names 2, otherwise 4.
        const bool isRestored = directory.reopen().value().round(2).schedule(4).isBye();
        EXPECT_EQ(directory.read("K417bold.dat"), isRestored ? "2\r\n" : "4\r\n") << steps;
    }
}

} // namespace

} // namespace tornivo
