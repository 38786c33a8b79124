/*
 * Tests the windows that draw, rearrange or type in a round, by keys and clicks as a user would
 * work. Nearly all start from the same seven players, after round 1 or with round 2 drawn, and
 * compare the matches afterwards. Some make the disk fail between two steps, to see that the
 * tournament stays as it was and the entry can be repeated.
 */
#include "rounds/bookkeeping.h"
#include "ui/window_test.h"

namespace tornivo {

namespace {

class PairingWindowsTest : public WindowTest {
protected:
    // Players 1, 3 and 5 beat 2, 4 and 6, and 7 has the bye. The pairs 1-2, 3-4 and 5-6 may
    // therefore not meet again, nor may 7 get a second bye by hand.
    static TournamentBuilder afterRoundOne()
    {
        return TournamentBuilder(7).round({{1, 2, {{2, 0}}}, {3, 4, {{2, 0}}}, {5, 6, {{2, 0}}}}, {7});
    }
    static Tournament inRoundTwo() { return afterRoundOne().round({{1, 3}, {5, 7}, {2, 4}}, {6}); }
};

TEST_F(PairingWindowsTest, ADrawIsReportedSavedAndShown)
{
    open(afterRoundOne());
    choose(MenuItem::Draw);
    EXPECT_EQ(textOf("round"), "Round 2");
    EXPECT_FALSE(control("forceRandom")->isVisible());
    click("randomTables");
    // The label is fetched while the Draw window is still shown, as the draw closes that window
    // and brings up the program by table.
    const auto *notes = control<QLabel>("notes");
    type("\n");
    EXPECT_THAT(notes->text(), HasText("Classic Swiss Method used\n Tables assigned randomly"));
    EXPECT_FALSE(isShown(WindowId::Draw));
    EXPECT_EQ(currentWindow()->windowId(), WindowId::ProgramByTable);
    EXPECT_EQ(tournament().currentRound(), 2);
    EXPECT_TRUE(isSaved());
}

TEST_F(PairingWindowsTest, AHopelessDrawLeavesNothingBehind)
{
    // Four players have six possible pairs, and three rounds of two tables use them up.
    const Tournament allHaveMet = TournamentBuilder(4).play(3);
    open(allHaveMet);
    choose(MenuItem::Draw);
    click("draw");
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre(texts()[Msg::ProbablyTooFewPlayers], texts()[Msg::SwissPairingImpossible]));
    EXPECT_EQ(tournament(), allHaveMet);
}

TEST_F(PairingWindowsTest, TwoPairsAreRemixedUnlessThatMakesARematch)
{
    open(inRoundTwo());
    choose(MenuItem::RemixPairs);
    // Accepts the player offered in the first box, number 1, and goes on to the second box.
    type("\n");
    EXPECT_EQ(focused(), "second");
    // Player 6 has the bye and sits at no table; player 2 is refused next for having met 1 in
    // round 1.
    type("6\n");
    fill("second", "2\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(" Player 6 is not present", "These players met in round 1"));

    dialogs.answers = {Answer::Ok};
    fill("first", "7\t2\n");
    // Pairing 7 with 2 splits tables 2 and 3, so their former opponents 5 and 4 meet at table 3.
    // Table 1 is untouched.
    EXPECT_EQ(tournament().round(2).matches, (std::vector<Match>{{1, 1, 3}, {2, 7, 2}, {3, 5, 4}}));
    EXPECT_EQ(tournament().settings.orderedPairingCount, 1);
    // Player 7's 3 points come from the bye in round 1.
    EXPECT_EQ(textOf("first") + textOf("firstPoints"), "7 3");
    EXPECT_TRUE(isSaved());
}

TEST_F(PairingWindowsTest, TablesAreSwappedUntilAResultIsEntered)
{
    open(inRoundTwo());
    choose(MenuItem::SwapTables);
    // The second click on row 0 changes nothing, so the choice is tables 1 and 3.
    for (const int row : {0, 0, 2})
        clickRow("tables", row);
    click("swap");
    EXPECT_EQ(tournament().round(2).matches, (std::vector<Match>{{1, 2, 4}, {2, 5, 7}, {3, 1, 3}}));
    EXPECT_TRUE(isSaved());

    // A single result in the round is enough to refuse a swap, even between tables that would
    // otherwise be free to move.
    tournament().round(2).matches[0].result = MatchResult{2, 0};
    type("1\t2\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::TablesSwapped], texts()[Msg::RoundHasResults]));
}

TEST_F(PairingWindowsTest, ARearrangementThatCouldNotBeSavedIsMadeWithTheSameEntry)
{
    // Answers whatever the windows ask, as a failed save can bring up more dialogs than a
    // successful one.
    dialogs.improviseAnswer = [](Buttons) { return Answer::Ok; };
    const std::vector<Match> remixed{{1, 1, 3}, {2, 7, 2}, {3, 5, 4}};
    const std::vector<Match> swapped{{1, 2, 4}, {2, 5, 7}, {3, 1, 3}};
    for (const auto &[item, made] :
         {std::pair(MenuItem::RemixPairs, remixed), {MenuItem::SwapTables, swapped}}) {
        open(inRoundTwo());
        choose(item);
        // With no steps left, the first write already fails.
        directory.disk.stepsLeft = 0;
        fill("first", item == MenuItem::RemixPairs ? "7\t2\n" : "1\t3\n");
        directory.disk.stepsLeft.reset();
        // The change has to be undone in memory too, or screen and disk would differ.
        EXPECT_EQ(tournament(), inRoundTwo());
        // Nor does a change made elsewhere meanwhile take the typed players out of the boxes.
        tournament().player(1).name = "Renamed";
        desk().session()->announceChange();

        // Enter alone repeats the change, which works only if both numbers are still in their
        // boxes.
        type("\n");
        EXPECT_EQ(tournament().round(2).matches, made);
        EXPECT_TRUE(isSaved());
    }
}

TEST_F(PairingWindowsTest, EachClickOrDoubleClickInTheTableListIsOneChoice)
{
    open(inRoundTwo());
    choose(MenuItem::SwapTables);
    const auto boxes = [this] { return textOf("first") + '/' + textOf("second"); };
    const std::vector<Match> drawn = tournament().round(2).matches;
    const std::vector<Match> swapped{drawn[0], {2, 2, 4}, {3, 5, 7}};
    // The second pass works on the result of the first: swapping tables 2 and 3 once more gives
    // the round as drawn.
    for (const auto &[isDouble, afterSwap] : {std::pair(false, swapped), {true, drawn}}) {
        const auto chooseRow = [&](int row) {
            isDouble ? doubleClickRow("tables", row) : clickRow("tables", row);
        };
        chooseRow(0);
        chooseRow(0);
        // Choosing the same row twice must not fill the second box. In the second pass this also
        // shows that the swap emptied the boxes.
        EXPECT_EQ(boxes(), "1/") << isDouble;
        chooseRow(2);
        EXPECT_EQ(boxes(), "1/3") << isDouble;
        // With both boxes full, a new choice goes into the first one and leaves the second.
        chooseRow(1);
        EXPECT_EQ(boxes(), "2/3") << isDouble;
        click("swap");
        EXPECT_EQ(tournament().round(2).matches, afterSwap) << isDouble;
    }
}

TEST_F(PairingWindowsTest, WindowsThatRearrangeARoundDoNotOfferTheOneBeforeWhenItIsDeleted)
{
    for (const auto &[item, list] :
         {std::pair(MenuItem::RemixPairs, "firstList"), std::pair(MenuItem::SwapTables, "tables")}) {
        open(inRoundTwo());
        choose(item);
        // The window stays open while its round is deleted, which makes round 1 the current one.
        // Its list has to be emptied, and typed numbers must not rearrange round 1.
        ASSERT_TRUE(deleteCurrentRound(*desk().session()));
        EXPECT_THAT(control<LineList>(list)->lines(), IsEmpty());
        type("1\t3\n");
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::AvailableFromRound2]));
        EXPECT_EQ(tournament(), afterRoundOne().build());
    }
}

TEST_F(PairingWindowsTest, ARoundIsEnteredByHand)
{
    open(inRoundTwo());
    dialogs.answers = {Answer::Ok, Answer::Ok};
    choose(MenuItem::EnterPairing);
    // The questions asked on opening are not under test and are cleared away, so the next check
    // sees only messages about the entry.
    dialogs.takeTexts();
    fill("bye", "7");
    click("enterBye");
    fill("bye", "");
    fill("table", "1\t1\t2\n");
    // Typing 5 over the refused player 2 completes table 1 as 1-5. The next table then starts with
    // 5 as well, which is refused as already paired.
    type("5\n\t5\t3\n");
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre(texts()[Msg::PlayerAlreadyHadBye], "These players met in round 1",
                            texts()[Msg::PlayerIsPaired]));
    // Typing 7 over 5 gives 7-3 at table 2, and 2-4 follows at table 3 only to be deleted again.
    type("7\n\t2\t4\n");
    clickRow("tables", 2);
    press(Qt::Key_Delete);
    EXPECT_EQ(control<LineList>("waiting")->lines().back(), "  0 pts Player 4 (4)");
    fill("table", "3\t2\t6\n");
    click("save");
    // Six players are paired, but 4 has neither a table nor the bye, so the round is not complete.
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::ByeIsInvalid]));
    type("4");
    click("enterBye");

    directory.disk.stepsLeft = 0;
    click("save");
    // Round 2 as drawn is gone by now, and the failed save must not leave half of the new one. The
    // window keeps the entry for the second attempt.
    EXPECT_EQ(tournament(), afterRoundOne().build());
    directory.disk.stepsLeft.reset();
    click("save");
    EXPECT_FALSE(isShown(WindowId::CompleteEntry));
    EXPECT_EQ(tournament().round(2).matches, (std::vector<Match>{{1, 1, 5}, {2, 7, 3}, {3, 2, 6}}));
    EXPECT_TRUE(tournament().round(2).schedule(4).isBye());
    EXPECT_TRUE(isSaved());
}

TEST_F(PairingWindowsTest, AnEntryFollowsADropOutAndLeavesNoByesWhenItIsGivenUp)
{
    // The bye awarded to player 7 leaves six to be paired, so at first nobody needs a bye.
    open(afterRoundOne().with([](Tournament &t) { t.player(7).awardedByes = 2; }));
    choose(MenuItem::EnterPairing);
    type("\t1\t3\n\t2\t4\n");
    tournament().player(4).status = PlayerStatus::droppedOutAfter(1);
    desk().session()->announceChange();
    // Player 4's leaving breaks up table 2: 2 waits again with 5 and 6, and the odd number now
    // calls for a bye.
    EXPECT_EQ(control<LineList>("waiting")->count(), 3);
    EXPECT_TRUE(control("bye")->isVisible());

    dialogs.answers = {Answer::Yes};
    click("save");
    EXPECT_FALSE(isShown(WindowId::CompleteEntry));
    // Only the rounds are compared, because the awarded byes and the drop-out make the players
    // differ. A round 2 left behind with nothing but 7's bye would show up here.
    EXPECT_EQ(tournament().drawnRounds, afterRoundOne().build().drawnRounds);
}

} // namespace

} // namespace tornivo
