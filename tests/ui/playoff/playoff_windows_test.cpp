/*
 * Follows a playoff from the pairing to the last match, through the pairing and result windows and
 * the pairing file that both depend on. A result is typed as a match number and two digits. The
 * tests also close a window or delete the file in between, to see that windows and file stay in
 * step.
 */
#include "support/ranked_tournament.h"
#include "ui/window_test.h"

namespace tornivo {

namespace {

using PlayoffWindows = WindowTest;

TEST_F(PlayoffWindows, FromThePairingToTheFinal)
{
    open(withPoints({4, 3, 2, 1}));
    choose(MenuItem::EnterPlayoffResults);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Please make the pairing first\n"));
    EXPECT_FALSE(control("print")->isEnabled());
    type("4\n");
    for (const int row : {2, 2, 3})
        doubleClickRow("pairing", row);
    EXPECT_EQ(control<LineList>("pairing")->lines()[2], "  4*(  4) Player 4");
    doubleClickRow("pairing", 4);
    EXPECT_EQ(control<LineList>("pairing")->lines()[2], "  3 (  3) Player 3");
    click("print");
    EXPECT_EQ(dialogs.printouts.at(0).pages().at(0).at(5).trimmed(), "Method: By tournament organizers");

    click("results");
    EXPECT_FALSE(isShown(WindowId::Playoff));
    // The 11 would be a drawn match, which is refused with the focus back at gamesA, so the
    // following 12 still belongs to match 2. A 99 takes match 4 off the list, leaving 3rd/4th
    // empty.
    type("2\t11\n");
    EXPECT_EQ(focused(), "gamesA");
    type("12\n1\t20\n4\t99\n");
    const QString separator(39, '-');
    EXPECT_THAT(control<LineList>("bracket")->lines(),
                ElementsAre("  1     2 +  Player 1", "        0    Player 3", "  2     1    Player 4",
                            "        2 +  Player 2", separator, "Final:", "  3          Player 1",
                            "             Player 2", "3rd/4th:", separator));

    QFile::remove(directory.path("K417elim.dat"));
    // Leaving and coming back makes the results window look for the deleted file; it then closes,
    // and the pairing window waits for a size.
    switchTo(WindowId::Status);
    switchTo(WindowId::PlayoffResults);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Did you make the pairing?")));
    EXPECT_FALSE(isShown(WindowId::PlayoffResults));
    EXPECT_EQ(focused(), "size");
}

TEST_F(PlayoffWindows, ClosingDropsAProvisionalPairing)
{
    open(TournamentBuilder(4).play(1));
    dialogs.answers = {Answer::Ok};
    choose(MenuItem::PairPlayoff);
    type("4\n");
    EXPECT_TRUE(directory.exists("K417elim.dat"));
    currentWindow()->close();
    EXPECT_FALSE(directory.exists("K417elim.dat"));
}

TEST_F(PlayoffWindows, TheListStaysWithTheMatchJustEntered)
{
    open(TournamentBuilder(16).rounds(3).play(3));
    choose(MenuItem::PairPlayoff);
    type("16\n");
    click("results");
    const auto *list = control<LineList>("bracket");
    const auto isInSight = [&](int row) {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(row)).bottomLeft());
    };
    for (int match = 1; match <= 15; ++match) {
        type(QString::number(match) + "\t21\n");
        EXPECT_TRUE(isInSight(list->rowOf(match) + 1)) << "second player of match " << match;
    }

    // Sixteen players need 8 + 4 + 2 + 1 = 15 matches, and 16 is the one for 3rd/4th. The 99
    // removes it, rowOf() then gives -1, and the list must stay at match 15.
    type("16\t99\n");
    ASSERT_EQ(list->rowOf(16), -1);
    EXPECT_TRUE(isInSight(list->rowOf(15)));
}

} // namespace

} // namespace tornivo
