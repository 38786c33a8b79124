/*
 * Drives the player windows by menu, keyboard and mouse and checks list lines, messages, the
 * tournament in memory and whether it is saved. A test first opens a built tournament, since the
 * commands work on the open one. Dialog answers and file paths are queued before the action that
 * asks for them and are used up in order. takeTexts() hands over the messages gathered so far and
 * empties the list, so a later check sees just the newer ones.
 */
#include "ui/window_test.h"

namespace tornivo {

namespace {

using PlayersWindows = WindowTest;

TEST_F(PlayersWindows, ImportsAndEnrolsByDoubleClickAndByKeyboard)
{
    open(TournamentBuilder(0).with([](Tournament &t) { t.settings.sanctioned = true; }));
    directory.write("in.csv", "Zoe,55555\r\nAl,123\r\nCy,77777\r\n");
    dialogs.paths = {directory.path("in.csv")};
    choose(MenuItem::ImportPreRegistrations);
    click("selectFile");
    choose(MenuItem::EditPlayers);
    type("Søren Ærø\t1\nAnn \"Ace\" Lee\t00012345\n");
    // Row 0 is Al although the file starts with Zoe: the list is in name order. So is the enrolled
    // list, which Al heads despite being player 3, behind two players enrolled by keyboard.
    doubleClickRow("preRegistered", 0);
    EXPECT_THAT(control<LineList>("enrolled")->lines(),
                ElementsAre("Al                        3  TEMP01         0", HasText("2 00012345        0"),
                            HasText("JOE001")));
    EXPECT_EQ(focused(), "name");

    dialogs.takeTexts();
    type("Bo\t00012345\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("already been registered for \nplayer 2")));
    EXPECT_EQ(control<LineList>("enrolled")->currentRecord(), 2);
    EXPECT_EQ(focused(), "memberNumber");

    // With Al enrolled the list holds Cy and Zoe. These clicks take Cy off it, so row 0 below is
    // Zoe, and with changePreRegistration on, the double click loads the entry for renaming
    // instead of enrolling it. The number 55555 must survive that.
    clickRow("preRegistered", 0);
    clickRow("preRegistered", 0, Qt::RightButton);
    click("changePreRegistration");
    doubleClickRow("preRegistered", 0);
    type("Zoë\n");
    EXPECT_THAT(tournament().preRegistrations, ElementsAre(PreRegistration{"Zoë", 0, 0, "55555", 0}));
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayersWindows, AFullTournamentRefusesOnlyEnrolments)
{
    open(TournamentBuilder(capacity));
    choose(MenuItem::EditPlayers);
    type("Ann\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Maximum 998"), HasText("Maximum 998")));
    click("autoSave");
    // After this click the typed 7 is taken as a player number, not as a name. With autoSave
    // switched off, the removal stays unsaved until the window is left through exit.
    click("remove");
    type("7\n");
    EXPECT_TRUE(tournament().player(7).status.isDeleted());
    EXPECT_FALSE(isSaved());
    click("exit");
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayersWindows, AfterRound1PlayersDropOutAndTheSearchFollows)
{
    open(TournamentBuilder(4).round({{1, 2, {{2, 0}}}, {3, 4, {{0, 2}}}}));
    choose(MenuItem::SearchPlayer);
    type("player 1\t ");
    // The pointer stays in use while the players window is worked in, so the last check proves
    // that the open search window follows the drop-out.
    auto *data = control<LineList>("data");
    EXPECT_THAT(data->lines().join('\n'), HasText("Current rank    1\nCurrent points  3"));

    choose(MenuItem::EditPlayers);
    click("enrol");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("can not enroll")));
    press(Qt::Key_D, Qt::AltModifier);
    type("1\n");
    EXPECT_EQ(control<LineList>("enrolled")->lines().first(), "Player 1                  1 Dropped out / 1");
    EXPECT_EQ(data->lines().at(2), "Status          Dropped out");
}

TEST_F(PlayersWindows, APreRegistrationIsFoundByItsFirstLettersAndSavedEvenWithoutAutoSave)
{
    open(TournamentBuilder(0).with([](Tournament &t) { t.preRegistrations = {{"Bo"}, {"ANDY"}, {"Ann"}}; }));
    choose(MenuItem::EditPlayers);
    click("autoSave");
    click("searchPreRegistrations");
    type("an");
    EXPECT_THAT(control<LineList>("preRegistered")->selectedLines(),
                ElementsAre(HasText("ANDY"), HasText("Ann")));
    doubleClickRow("preRegistered", 1);
    EXPECT_EQ(tournament().player(1).name, "Ann");
    EXPECT_FALSE(control<QCheckBox>("searchPreRegistrations")->isChecked());
    EXPECT_TRUE(isSaved());
}

TEST_F(PlayersWindows, ALatePlayerStaysInTheBoxesWhileRound1IsDeleted)
{
    open(TournamentBuilder(2).with([](Tournament &t) { t.preRegistrations = {{"Bo"}}; }).round({{1, 2}}));
    choose(MenuItem::EditPlayers);
    doubleClickRow("preRegistered", 0);
    dialogs.inputs = {"1"};
    // The queued "1" answers the prompt and round 1 is deleted. "Ann" is still in the box
    // afterwards, so the second Enter enrols without the name being typed again.
    type("Ann\n\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("use keyboard entry"), HasText("late enrollment"),
                                                 HasText("make a new draw")));
    EXPECT_EQ(tournament().currentRound(), 0);
    EXPECT_EQ(tournament().player(3).name, "Ann");
}

TEST_F(PlayersWindows, ASemiDoubleTakesCarriedPointsAndNoRatings)
{
    open(TournamentBuilder(0).with([](Tournament &t) {
        t.semiDouble = t.settings.sanctioned = true;
        t.preRegistrations = {{"Bo", 150, 0, "55556", 0}};
    }));
    choose(MenuItem::EditPlayers);
    // Of the typed 123 just 12 arrives as carried points, and the 150 in Bo's pre-registration
    // shows as 0.
    type("Ann\t55555\t123\n");
    doubleClickRow("preRegistered", 0);
    EXPECT_THAT(control<LineList>("enrolled")->lines(),
                ElementsAre(HasText("55555   12    0"), HasText("55556    0    0")));
    choose(MenuItem::UpdateRatings);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Not optional"));
}

TEST_F(PlayersWindows, Tournament2EnrolsForItselfAndHasNoPreRegistration)
{
    const Tournament first =
        TournamentBuilder(2).rounds(1).play(1).with([](Tournament &t) { t.partnerCode = "K418"; });
    directory.put(first);
    open(TournamentBuilder(0).with([](Tournament &t) {
        t.code = "K418";
        t.isTournament2 = true;
    }));
    choose(MenuItem::EditPlayers);
    EXPECT_FALSE(control("preRegistered")->isVisible());
    click("preRegister");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("tournament 2")));
    type("Ann\n");
    // Ann becomes player 3 although this half was built without players, because the two of
    // tournament 1 count.
    EXPECT_EQ(tournament().player(3).name, "Ann");
    EXPECT_TRUE(isSaved());
    EXPECT_EQ(directory.reopen(first.code), first);
}

TEST_F(PlayersWindows, UpdatingRatingsAsksBeforeEachChangeAndEndsWithRound1)
{
    const auto sanction = [](Tournament &t) { t.settings.sanctioned = true; };
    open(TournamentBuilder(2).with(sanction).round({{1, 2}}));
    choose(MenuItem::EditPlayers);
    // Used in turn: the first Cancel keeps round 1; Ok deletes it, and the next Cancel declines
    // rating adjustment; the last Ok switches that on.
    dialogs.answers = {Answer::Cancel, Answer::Ok, Answer::Cancel, Answer::Ok};
    choose(MenuItem::UpdateRatings);
    EXPECT_EQ(tournament().currentRound(), 1);
    choose(MenuItem::UpdateRatings);
    EXPECT_EQ(tournament().currentRound(), 0);
    EXPECT_FALSE(tournament().settings.ratingAdjusting);

    directory.write("in.csv", "10002,1900\r\n");
    // The empty path cancels the file choice of the third command, yet rating adjustment is on and
    // saved by then. The fourth command reads the file, where 10002 is the member number of player
    // 2.
    dialogs.paths = {"", directory.path("in.csv")};
    choose(MenuItem::UpdateRatings);
    EXPECT_TRUE(tournament().settings.ratingAdjusting);
    EXPECT_FALSE(isShown(WindowId::Players));
    EXPECT_TRUE(isSaved());
    choose(MenuItem::UpdateRatings);
    EXPECT_EQ(tournament().player(2).rating, 1900);

    open(TournamentBuilder(2).with(sanction).play(1));
    choose(MenuItem::UpdateRatings);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Too late")));

    open(TournamentBuilder(2));
    choose(MenuItem::UpdateRatings);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Must be a sanctioned tournament"));
}

} // namespace

} // namespace tornivo
