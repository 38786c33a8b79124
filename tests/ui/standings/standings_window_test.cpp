/*
 * Works the standings windows through the menu, checking which requests are refused with a message
 * and that a player's details count the same rounds as the standings they were opened from.
 */
#include "ui/window_test.h"

namespace tornivo {

namespace {

using StandingsWindows = WindowTest;

TEST_F(StandingsWindows, RefuseWhatThereIsNothingToShowFor)
{
    choose(MenuItem::ViewStandings);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("No standings to show"));
    open(TournamentBuilder(4).rounds(2).play(2).with([](Tournament &t) { t.cutRound = 2; }));
    choose(MenuItem::ViewProvisionalStandings);
    choose(MenuItem::ViewTiebreakers);
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("No provisional standings to show", "No rounds completed yet"));
}

TEST_F(StandingsWindows, DetailsCountTheRoundsOfTheStandingsTheyCameFrom)
{
    // Three rounds played with the cut after the second make the two counts differ: 2 before the
    // cut, 3 in all.
    open(TournamentBuilder(6, Scoring::Points).play(3).with([](Tournament &t) { t.cutRound = 2; }));
    const auto roundsCounted = [&] { return control<Grid>("grid")->table().rows.at(0).cells.at(2); };
    choose(MenuItem::ViewStandingsBeforeCut);
    doubleClickRow("grid", 0);
    EXPECT_EQ(roundsCounted(), " 2");

    choose(MenuItem::ViewTiebreakers);
    tournament().player(5).status = PlayerStatus::droppedOutAfter(3);
    // Player 4 comes up and stays: 5 has just dropped out and brings the one message, and 7 lies
    // beyond the six players.
    type("4\n5\n7\n");
    EXPECT_EQ(roundsCounted(), " 3");
    EXPECT_EQ(control<Grid>("grid")->table().rows[0].cells[0], "  4");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("This player is deleted or has dropped out"));
}

} // namespace

} // namespace tornivo
