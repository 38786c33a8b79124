/*
 * Edits the setup of an open tournament through its form, and backs tournaments up to a second
 * folder. The form is filled from the session, changed, checked and only then saved; a refusal or
 * a failed write must leave the tournament as it was. The back-up cases share the session but copy
 * its files to a drive, with the disk failing at chosen steps. What the user is told is then
 * compared with what opening the copy finds.
 */
#include "setup/backup.h"
#include "setup/setup_saving.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

using enum SetupField;

// Holds the form between edit and save, so a test can save the same form twice or change the
// tournament beneath it.
class SettingUp : public SessionTest {
protected:
    // Opens the tournament anew and fills the form from it, dropping what an earlier case had
    // typed.
    void edit(const Tournament &stored) { form = SetupForm::of(open(stored).tournament()); }

    // Returns false both for a refused form and for a failed write. Only a refusal can set
    // refused, and it stays empty if that refusal concerns no single field.
    bool save()
    {
        const auto outcome = checkSetup(session(), form);
        const auto *refusal = std::get_if<SetupRefusal>(&outcome);
        refused = refusal ? refusal->field : std::nullopt;
        // The order matters: the checked setup is taken out only when there is no refusal, as
        // std::get would throw otherwise.
        return !refusal && saveSetup(session(), std::get<CheckedSetup>(outcome));
    }

    SetupForm form;
    std::optional<SetupField> refused;
};

TEST_F(SettingUp, ARefusalOrAFailedWriteChangesNothing)
{
    const Tournament stored = TournamentBuilder(4);
    const std::pair<SetupField, QString> cases[] = {
        {Rounds, "x"},         {DuelWin, "21"},       {DuelDraw, "0.5"},
        {DuelUnfinished, "1"}, {MatchWin, "0"},       {MatchDraw, "1.5"},
        {MatchDraw, "4"},      {MatchUnfinished, ""}, {Bye, ""}};
    for (const auto &[field, text] : cases) {
        edit(stored);
        // A valid change beside the wrong one, so that a setup applied in part would show in the
        // comparison.
        form[Name] = "Renamed";
        form[field] = text;
        EXPECT_FALSE(save()) << text;
        EXPECT_EQ(refused, field) << text;
        EXPECT_EQ(tournament(), stored);
    }
    // Mends the only wrong field of the last case. The form now passes the check, and the save
    // fails at the disk instead.
    form[Bye] = "5";
    directory.disk.stepsLeft = 0;
    EXPECT_FALSE(save());
    EXPECT_EQ(tournament(), stored);
    // The one text comes from the failed write. The refusals in the loop said nothing.
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("K417")));
}

TEST_F(SettingUp, APointSystemKeepsADrawnDuelAsTypedAndConversionOnlyAHalf)
{
    struct Case {
        Scoring scoring;
        QString draw;
        std::optional<double> stored; ///< Empty when refused.
        QString refusal = {};         ///< Empty for a bare beep.
    };
    const QString halfOnlyInConversion = "Half points are supported in point conversion systems only";
    // With a win worth 3, a point system takes 1.5 as typed but not 3.5, which is more than the
    // win. Under WinPercentage 1.5 is refused as well, and 0.5 and ½ are stored as the same value.
    for (const Case &c : {Case{Scoring::Points, "1.5", 1.5},
                          {Scoring::Points, "2.25", 2.25},
                          {Scoring::Points, "0.5", 0.5},
                          {Scoring::Points, "½", {}, halfOnlyInConversion},
                          {Scoring::Points, "3.5", {}},
                          {Scoring::Points, "x", {}},
                          {Scoring::WinPercentage, "1.5", {}},
                          {Scoring::WinPercentage, "1.7", {}},
                          {Scoring::WinPercentage, "0.5", 0.5},
                          {Scoring::WinPercentage, "½", 0.5}}) {
        SCOPED_TRACE(c.draw);
        edit(TournamentBuilder(4, c.scoring));
        const double before = tournament().settings.duelDrawPoints;
        form[DuelWin] = "3";
        form[DuelDraw] = c.draw;
        // Set back for each case, so that the single beep expected below belongs to this refusal.
        prompter.beeps = 0;
        EXPECT_EQ(save(), c.stored.has_value());
        // When the draw is refused, the value from before the edit must still be there.
        EXPECT_EQ(tournament().settings.duelDrawPoints, c.stored.value_or(before));
        const QStringList said = prompter.takeTexts();
        if (c.stored) {
            EXPECT_THAT(said, ElementsAre("Setup saved"));
            EXPECT_TRUE(isSaved());
        } else {
            EXPECT_EQ(refused, DuelDraw);
            EXPECT_EQ(prompter.beeps, 1);
            EXPECT_EQ(said, c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        }
    }
}

TEST_F(SettingUp, AHalfPointOnceTakenDoesNotBlockLaterSaves)
{
    edit(TournamentBuilder(4));
    form[DuelDraw] = "½";
    ASSERT_TRUE(save());
    EXPECT_EQ(tournament().settings.duelDrawPoints, 0.5);
    // The new form must show the stored 0.5 in a way that the check accepts. Typed as "0.5" it is
    // refused for this same tournament in the first test, while "½" is taken.
    form = SetupForm::of(tournament());
    EXPECT_TRUE(save());
}

TEST_F(SettingUp, EndsTheTournamentEarlyAndRescoresItsByes)
{
    // Round 1 is complete, with a bye for player 3. Round 2 is drawn but has no result, so it can
    // be dropped when the tournament is cut to one round.
    edit(TournamentBuilder(3).round({{1, 2, {{2, 0}}}}, {3}).round({{1, 3}}, {2}));
    form[Rounds] = "1";
    form[Bye] = "7";
    form.ratingAdjusting = true;
    // Two of the messages below are questions and take these answers; the others only inform.
    prompter.answers = {Answer::Ok, Answer::Ok};
    ASSERT_TRUE(save());
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(HasText("no longer valid"), "Match program for round 2 has been deleted.",
                            HasText("bye point value"), "Setup saved"));
    EXPECT_TRUE(tournament().isOver());
    // The bye was already given in round 1, so its points must follow the new value and not only
    // those of later byes.
    EXPECT_EQ(tournament().round(1).schedule(3), ScheduleEntry::bye(7));
    EXPECT_TRUE(isSaved());
}

TEST_F(SettingUp, ScoringChangesOnlyOnceRoundOneHasNoResults)
{
    edit(TournamentBuilder(4).round({{1, 2, {{2, 0}}}, {3, 4}}));
    // The first toggle is cancelled and leaves the form alone; the second is confirmed.
    prompter.answers = {Answer::Cancel, Answer::Ok};
    togglePointConversion(session(), form);
    EXPECT_EQ(form.scoring, ScoringSystem::Conversion);
    togglePointConversion(session(), form);
    // The results go as soon as the toggle is confirmed, but the settings keep the old scoring
    // until the form is saved.
    EXPECT_FALSE(tournament().currentRoundHasResults());
    EXPECT_TRUE(tournament().settings.pointConversion);

    ASSERT_TRUE(save());
    EXPECT_TRUE(tournament().settings.pointValidation());
    // Nobody typed the 9: the change of scoring brought this bye value into the form.
    EXPECT_EQ(tournament().settings.byePoints, 9);
    EXPECT_TRUE(isSaved());
}

TEST_F(SettingUp, AChangeOfScoringThatARoundHasOvertakenIsRefusedAndTakenBack)
{
    // Typing other match points counts as a change of scoring just as the toggle does.
    for (const bool toggled : {true, false}) {
        edit(TournamentBuilder(4));
        if (toggled)
            togglePointConversion(session(), form);
        else
            form[MatchWin] = "5";
        form[Name] = "Renamed";
        // Replaces the tournament beneath the form, which still holds a change made before any
        // round was played.
        tournament() = TournamentBuilder(4).play(1);
        TournamentSettings expected = tournament().settings;
        expected.tournamentName = "Renamed";
        // These two texts are stored as a single space when the form is saved.
        expected.eventId = expected.numberingSystem = " ";

        // The refusal takes the scoring in the form back to that of the tournament. The second
        // save therefore succeeds with the same form and still brings the new name.
        EXPECT_FALSE(save());
        ASSERT_TRUE(save());
        EXPECT_EQ(tournament().settings, expected);
    }
}

TEST_F(SettingUp, ADoubleOrSemiDoubleKeepsItsPointConversion)
{
    edit(TournamentBuilder(4).with([](Tournament &t) { t.semiDouble = true; }));
    togglePointConversion(session(), form);
    // Cleared so that the partner code alone must cause the next two refusals.
    tournament().semiDouble = false;
    tournament().partnerCode = "B200";
    togglePointConversion(session(), form);
    toggleUkScoring(session(), form);
    EXPECT_EQ(form.scoring, ScoringSystem::Conversion);
    EXPECT_EQ(prompter.beeps, 3);
    const auto refusal = HasText(texts[Msg::InDoubleTournament]);
    // There are three beeps but only two messages, so one of the refusals is a bare beep.
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(refusal, refusal));
}

TEST_F(SettingUp, TogglingSuppliesTiebreakerPointsOnlyWhereThereAreNone)
{
    // With no points stored, toggling supplies 3, 1, 3 and 1. A single value above zero, here the
    // 2 for a match win, is enough to keep all four as they are, zeros included.
    for (const auto &[stored, expected] : {std::pair(0, QList{3, 1, 3, 1}), {2, {0, 0, 2, 0}}}) {
        edit(TournamentBuilder(4, Scoring::Points));
        tournament().settings.tbMatchWinPoints = stored;
        togglePointConversion(session(), form);
        ASSERT_TRUE(save());
        const TournamentSettings &s = tournament().settings;
        EXPECT_EQ((QList{s.tbDuelWinPoints, s.tbDuelDrawPoints, s.tbMatchWinPoints, s.tbMatchDrawPoints}),
                  expected);
    }
}

using BackingUp = SessionTest;

TEST_F(BackingUp, ReplacesAnOlderCopyWholeOrNotAtAll)
{
    TestDirectory drive;
    drive.put(TournamentBuilder(4));
    // A file that the session's tournament does not have. It must survive a failed back-up and be
    // gone after a successful one.
    drive.write("K417kold.dat", "stale");
    const auto olderCopy = drive.files();
    open(TournamentBuilder(6).play(2));

    // The limit is set on the session's disk, as that one also carries out the writing to the
    // drive.
    directory.disk.stepsLeft = 2;
    backUpTo(session(), drive.path());
    EXPECT_EQ(drive.files(), olderCopy);
    directory.disk.stepsLeft.reset();
    // The folder of the tournament itself is refused as a place for its copy.
    backUpTo(session(), directory.path());

    tournament().player(1).name = "Not yet saved";
    backUpTo(session(), drive.path());
    // The change above was not saved by the test, so the back-up has to save it before copying.
    EXPECT_EQ(drive.files(), directory.files());
    EXPECT_EQ(drive.reopen(), tournament());
    // A blank text at the end stands for success, here and in the tests below.
    EXPECT_THAT(prompter.takeTexts(),
                ElementsAre(texts[Msg::DriveANotReady], texts[Msg::DriveANotAvailable], ""));
}

TEST_F(BackingUp, CopiesTheFilesAsTheyStandAfterAFailedSave)
{
    const TestDirectory drive;
    open(TournamentBuilder(4));
    // Copied before the change, because tournament() gives access to the open one.
    const Tournament saved = tournament();
    tournament().player(1).name = "Not yet saved";
    // Only the tournament's folder refuses writing: the save fails, but the copy can still reach
    // the drive.
    directory.disk.readOnlyFolder = directory.path();
    backUpTo(session(), drive.path());
    EXPECT_EQ(drive.reopen(), saved);
    EXPECT_THAT(prompter.takeTexts(), ElementsAre(HasText("K417"), texts[Msg::LatestChangeNotBackedUp]));
}

TEST_F(BackingUp, ACopyCutShortAtAnyStepIsToldAsOpeningItWouldFindIt)
{
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        const TestDirectory drive;
        open(TournamentBuilder(6).play(2));
        directory.disk.stepsLeft = steps;
        backUpTo(session(), drive.path());
        // With a step to spare nothing was cut short. A copy that uses exactly its last step does
        // not count as whole, so the loop then runs once more.
        const bool whole = directory.disk.stepsLeft > 0;
        directory.disk.stepsLeft.reset();

        // A copy is made when opening the tournament from it finds the tournament.
        const QStringList said = prompter.takeTexts();
        // A drive on which nothing can be opened gives an empty value, which equals no tournament.
        const bool copied = drive.reopenListed() == tournament();
        EXPECT_THAT(said, ElementsAre(copied ? QString() : texts[Msg::DriveANotReady]));
        if (whole)
            break;
    }
}

TEST_F(BackingUp, AfterASaveCutShortAtAnyStepHoldsWhatOpeningWouldFind)
{
    // The two states differ by one round, so a copy shows at once which of them it holds.
    const Tournament before = TournamentBuilder(6).play(2);
    const Tournament after = TournamentBuilder(6).play(3);
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        const TestDirectory drive;
        open(before);
        tournament() = after;
        directory.disk.stepsLeft = steps;
        const ChangeOutcome saved = session().settle(session().save());
        // A save that met no failure says nothing, which marks the last turn. It must be read
        // before the back-up adds its own texts.
        const bool whole = prompter.takeTexts().isEmpty();
        // The disk has failed for good, so the back-up cannot finish what the save left.
        directory.disk.stepsLeft.reset();
        directory.disk.readOnlyFolder = directory.path();
        backUpTo(session(), drive.path());
        // Opening from the folder below may have to finish the interrupted save, which it could
        // not do in a read-only folder.
        directory.disk.readOnlyFolder.clear();

        const std::optional<Tournament> copied = drive.reopenListed();
        EXPECT_EQ(copied, directory.reopen());
        // A save can count as made although it was cut short, and the copy must then hold the new
        // state even though the folder still has work left.
        EXPECT_EQ(copied, saved == ChangeOutcome::Made ? after : before);
        const QStringList said = prompter.takeTexts();
        // Stops the test here if nothing was said, because last() must not be called on an empty
        // list.
        ASSERT_THAT(said, testing::Not(testing::IsEmpty()));
        // Only the last text is compared, since the failing folder may have caused others before
        // it.
        EXPECT_EQ(said.last(), copied == after ? QString() : texts[Msg::LatestChangeNotBackedUp]);
        if (whole)
            break;
    }
}

} // namespace

} // namespace tornivo
