/*
 * Tests the match programs by table and by player, and the round chooser in front of them. Open
 * windows learn of a direct change to the tournament when the session announces it, and close if
 * it touches the pairing they show.
 */
#include "rounds/bookkeeping.h"
#include "rounds/scoring.h"
#include "ui/window_test.h"

namespace tornivo {
namespace {

using MatchProgramWindowsTest = WindowTest;

TEST_F(MatchProgramWindowsTest, TheChooserOffersTheLatestRoundFirstAndDoesTheLastJobAskedFor)
{
    open(TournamentBuilder(4).play(3));
    choose(MenuItem::ViewProgramByPlayer);
    // The chooser is still open from the command before, and the new job replaces the old: Enter
    // prints and opens no window. Down moves from round 3 to round 2.
    choose(MenuItem::PrintProgramByTable);
    press(Qt::Key_Down);
    type("\n");
    EXPECT_FALSE(isShown(WindowId::RoundChooser));
    EXPECT_FALSE(isShown(WindowId::ProgramByPlayer));
    EXPECT_THAT(dialogs.printouts.at(0).pages().at(0).at(3), HasText("by table for round 2"));
}

TEST_F(MatchProgramWindowsTest, CloseWhenTheirPairingChangesButNotForAResult)
{
    open(TournamentBuilder(4).round({{1, 2, {}}, {3, 4, {}}}));
    choose(MenuItem::ViewProgramByTable);
    type("\n");
    storeMatchResult(tournament(), 1, 1, {2, 0, 0});
    desk().session()->announceChange();
    EXPECT_TRUE(isShown(WindowId::ProgramByTable));
    std::swap(tournament().round(1).matches[1].playerA, tournament().round(1).matches[1].playerB);
    desk().session()->announceChange();
    EXPECT_FALSE(isShown(WindowId::ProgramByTable));

    choose(MenuItem::ViewProgramByPlayer);
    type("\n");
    // No round is chosen this time, so the chooser stays open and the deletion has both it and a
    // program window to close.
    choose(MenuItem::ViewProgramByTable);
    ASSERT_TRUE(deleteCurrentRound(*desk().session()));
    EXPECT_FALSE(isShown(WindowId::ProgramByPlayer));
    EXPECT_FALSE(isShown(WindowId::RoundChooser));
    dialogs.takeTexts();
    choose(MenuItem::ViewProgramByTable);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("There is no match program yet"));
}

} // namespace
} // namespace tornivo
