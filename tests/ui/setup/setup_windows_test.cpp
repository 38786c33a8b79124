/*
 * Exercises the setup, staff, tiebreaker, cut and backup commands, checking that they accept what
 * the tournament allows and leave other settings alone. Windows can stay open side by side, so one
 * may hold values that another has since ruled out; they are therefore checked again when the user
 * confirms them.
 */
#include "ui/window_test.h"

namespace tornivo {

namespace {

using SetupWindows = WindowTest;

TEST_F(SetupWindows, CreatesATournamentByKeyboardAndListsIt)
{
    // The first command uses up "Abandoned" and the second starts afresh with the next answers, so
    // the ukScoring set in between must not reach the new tournament.
    dialogs.inputs = {"Abandoned", "Winter Cup", "9", "E-1", "", "", "", "", ""};
    choose(MenuItem::CreateTournament);
    click("ukScoring");
    choose(MenuItem::CreateTournament);
    EXPECT_FALSE(isShown(WindowId::Selection));
    type("\t \n");
    EXPECT_THAT(textOf("summary"),
                HasText(" Rating adjusting tourney   Yes\n Sanctioned Tournament      Yes\n"));
    type("\n");
    EXPECT_THAT(control<LineList>("tournaments")->lines(), ElementsAre(HasText(" Winter Cup")));
    type("\n");
    EXPECT_FALSE(tournament().settings.ukScoring);
}

TEST_F(SetupWindows, GuardsThePointsAndBoundsTheRoundsAsTheyAreTyped)
{
    open(TournamentBuilder(4).rounds(12).play(3));
    choose(MenuItem::TournamentSetup);
    fill("matchWin", "5");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::CannotChangePointValues]));
    EXPECT_EQ(textOf("matchWin"), "3");
    EXPECT_EQ(focused(), "maxDuels");

    // Three rounds are played and twelve planned, so 2 becomes 3 and 13 becomes 12. A lone 1 may
    // be the start of 10, so it is raised to 3 when Tab leaves the box. The first pair is spelled
    // out to give the list its element type.
    for (const auto &[typed, shown] : {std::pair("2", "3"), {"13", "12"}, {"1\t", "3"}, {"10", "10"}}) {
        fill("rounds", typed);
        EXPECT_EQ(textOf("rounds"), shown);
    }
    click("sanctionedToggle");
    type("E-7");
    click("save");
    EXPECT_FALSE(isShown(WindowId::Setup));
    EXPECT_EQ(tournament().settings.rounds, 10);
    EXPECT_EQ(tournament().settings.eventId, "E-7");
    EXPECT_TRUE(isSaved());
}

TEST_F(SetupWindows, SavingTheStaffKeepsANameLongerThanItsBox)
{
    const QString longName(40, 'n');
    open(TournamentBuilder(4).with([&](Tournament &t) {
        t.settings.sanctioned = true;
        t.settings.organizer = longName;
    }));
    choose(MenuItem::EditStaff);
    // Goes to headJudge. The organizer's box is left untouched, and saving must not cut the 40
    // letters to what it can hold.
    type("1 Kim");
    click("save");
    EXPECT_EQ(tournament().settings.headJudge, "1 Kim");
    EXPECT_EQ(tournament().settings.judge2, " ");
    EXPECT_EQ(tournament().settings.organizer, longName);
    EXPECT_TRUE(isSaved());
}

TEST_F(SetupWindows, TiebreakersFollowACutAndStayAsStoredWhenLeftUntouched)
{
    open(TournamentBuilder(8).play(2).with([](Tournament &t) { t.settings.tbMatchWinPoints = 10; }));
    dialogs.inputs = {"4"};
    choose(MenuItem::Cut);
    click("ignoreBeforeCut");
    type("\n");
    ASSERT_TRUE(tournament().ignoreBeforeCut);
    EXPECT_EQ(tournament().settings.tbMatchWinPoints, 10);

    // Enter with nothing changed must leave the whole tournament equal to this copy, the stored 10
    // included.
    const Tournament before = tournament();
    choose(MenuItem::ChangeTiebreakers);
    type("\n");
    EXPECT_FALSE(isShown(WindowId::TiebreakerSettings));
    EXPECT_EQ(tournament(), before);
}

TEST_F(SetupWindows, WindowsLeftOpenRefuseWhatTheSetupNoLongerAllows)
{
    open(TournamentBuilder(4).with([](Tournament &t) { t.settings.sanctioned = true; }));
    choose(MenuItem::EditStaff);
    choose(MenuItem::ChangeTiebreakers);
    choose(MenuItem::TournamentSetup);
    click("pointConversionToggle");
    click("sanctionedToggle");
    click("save");
    // Copied after the setup is saved, since both windows must leave that state alone: tiebreakers
    // no longer go with point conversion, nor staff with an unsanctioned tournament.
    const Tournament before = tournament();

    switchTo(WindowId::TiebreakerSettings);
    click("ok");
    switchTo(WindowId::Staff);
    type("1 Kim");
    click("save");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::SetupSaved], texts()[Msg::NotForPointSystems],
                                                 texts()[Msg::NotSanctioned]));
    EXPECT_EQ(tournament(), before);
}

TEST_F(SetupWindows, BacksUpToDriveAOnceConfirmed)
{
    open(TournamentBuilder(4).play(1));
    // Cancel leaves drive A empty; Ok on the second run copies the tournament there. Both runs ask
    // the same question, and the confirmed one adds an empty text.
    dialogs.answers = {Answer::Cancel, Answer::Ok};
    choose(MenuItem::BackUp);
    EXPECT_THAT(driveA.files(), IsEmpty());
    choose(MenuItem::BackUp);
    EXPECT_EQ(driveA.reopen(), tournament());
    const QString question = texts()[Msg::InsertBackupDiskette];
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(question, question, ""));
}

} // namespace

} // namespace tornivo
