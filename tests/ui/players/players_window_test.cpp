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
    doubleClickRow("preRegistered", 0);
    EXPECT_THAT(control<LineList>("enrolled")->lines(),
                ElementsAre("Al                        3  TEMP01         0", HasText("200012345"),
                            HasText("JOE001")));
    EXPECT_EQ(focused(), "name");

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

} // namespace

} // namespace tornivo
