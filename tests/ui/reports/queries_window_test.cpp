/*
 * Asks the queries window for round advice, opponents, drop-outs, byes and the cut log, and reads
 * the replies from the one list that the queries share. Checks skip heading lines with mid(). A
 * change made to the tournament or its files while the window is open must show in the next query
 * clicked.
 */
#include "ui/window_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tornivo {

namespace {

class Queries : public WindowTest {
protected:
    QStringList answer() { return control<LineList>("answer")->lines(); }
};

TEST_F(Queries, BeforeTheFirstRoundTellsTheRoundsNeededAndRefusesWhoMetWho)
{
    open(TournamentBuilder(40));
    choose(MenuItem::ViewQueries);
    // Nobody has met anybody yet, so the query beeps and the selection goes back to
    // reliableRounds.
    click("whoMetWho");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(control<QRadioButton>("reliableRounds")->isChecked());
    EXPECT_THAT(answer().mid(2, 7), ElementsAre("The winner  5", " ", "Top  4      7", "Top  8      8",
                                                "Top 16      9", "Top 32     10", " "));
    EXPECT_THAT(answer(), testing::Contains("   50     6      8      9      10      11       0"));
}

TEST_F(Queries, ListsOpponentsByesAndDropOutsAndCopiesThem)
{
    open(TournamentBuilder(3).round({{1, 2, {{2, 1, 0}}}}, {3}).round({{3, 2, {{1, 1, 1}}}}, {1}));
    choose(MenuItem::ViewQueries);
    type("1\n");
    EXPECT_THAT(answer(), ElementsAre("(1) Player 1 has met:", " ", " 1 3-0 (  2) Player 2", " 2 3-0 (bye)"));
    // 0.4 is no player number, and the answer for player 1 has to go rather than stand beside it.
    type("0.4\n");
    EXPECT_THAT(answer(), IsEmpty());

    tournament().player(1).status = PlayerStatus::droppedOutAfter(2);
    tournament().player(2).status = PlayerStatus::droppedOutAfter(1);
    click("dropOuts");
    EXPECT_THAT(answer().mid(2),
                ElementsAre("Round 1 Player 2                (2)", "Round 2 Player 1                (1)"));

    click("regularByes");
    clickRow("answer", 2);
    // Extends the selection from row 2 to row 3. Each copied line has its line break in front,
    // hence the text that starts with one.
    press(Qt::Key_Down, Qt::ShiftModifier);
    choose(MenuItem::CopyToClipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\r\n  1 (  3) Player 3\r\n  2 (  1) Player 1");
}

TEST_F(Queries, ListsAwardedByesByCountAndNameAndTheLogOfCuts)
{
    open(TournamentBuilder(5).with([](Tournament &t) {
        t.preRegistrations = {{"Two", 0, 0, "555", 2}, {"None"}, {"One", 0, 0, "12345678", 1}};
        // Within each part the order is by count, then by name, so Abel, who is player 3, comes
        // before Player 2. The pre-registration "None" has no byes and is left out, and so is
        // player 4, deleted in spite of a bye.
        t.player(1).awardedByes = 2;
        t.player(2).awardedByes = t.player(3).awardedByes = t.player(4).awardedByes = 1;
        t.player(3).name = "Abel";
        t.player(4).status = PlayerStatus::deleted();
    }));
    choose(MenuItem::ViewQueries);
    click("awardedByes");
    EXPECT_THAT(answer().mid(5),
                ElementsAre("1 12345678 One", "2      555 Two", " ", "Enrolled players", "----------------",
                            " ", " 1    10003 Abel                   (3)",
                            " 1    10002 Player 2               (2)",
                            " 2    10001 Player 1               (1)"));

    click("cutLog");
    EXPECT_THAT(answer(), ElementsAre("Log of cuts:", " ", " Nothing to report"));
    directory.write("K417qual.dat", "\"First\"\r\n\"Second\"\r\n");
    // Another query in between makes the second cutLog click read the file just written, whose
    // quotes are dropped.
    click("awardedByes");
    click("cutLog");
    EXPECT_THAT(answer().mid(2), ElementsAre("First", "Second"));
}

} // namespace

} // namespace tornivo
