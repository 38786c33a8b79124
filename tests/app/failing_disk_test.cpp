#include "rounds/meetings.h"
#include "store/round_files.h"
#include "store/settings_file.h"
#include "support/soundness.h"
#include "ui/tournament/tournament_commands.h"
#include "ui/window_test.h"

#include <QDir>

#include <sys/file.h>

namespace tornivo {

namespace {

enum class Task { Enrolment, LateEnrolment, Draw, NewDraw, Result, Restore, Remix, Cut, Setup, BackUp };

constexpr std::array taskNames{"Enrolment", "LateEnrolment", "Draw", "NewDraw", "Result",
                               "Restore",   "Remix",         "Cut",  "Setup",   "BackUp"};

/// An organiser who goes on with whatever the program asks.
class AgreeingOrganiser : public WindowTest {
protected:
    AgreeingOrganiser()
    {
        dialogs.improviseAnswer = [](Buttons buttons) {
            return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
        };
    }
};

class FailingDisk : public AgreeingOrganiser, public testing::WithParamInterface<Task> {
protected:
    void draw()
    {
        choose(MenuItem::Draw);
        if (isShown(WindowId::Draw))
            click("draw");
    }

    void prepare()
    {
        ASSERT_TRUE(closeEverything(desk()));
        for (const QString &folder : {directory.path(), driveA.path()}) {
            QDir(folder).removeRecursively();
            QDir().mkdir(folder);
        }

        const bool beforeRound2 = GetParam() == Task::Enrolment || GetParam() == Task::LateEnrolment;
        open(TournamentBuilder(15).play(beforeRound2 ? 0 : 2));
        if (GetParam() == Task::LateEnrolment || GetParam() == Task::NewDraw || GetParam() == Task::Result
            || GetParam() == Task::Restore || GetParam() == Task::Remix)
            draw();
        if (GetParam() == Task::Restore)
            draw();
        // As after a change whose save failed. It is in two files, so that its save can be cut short.
        if (GetParam() == Task::BackUp) {
            tournament().player(1).name = "Not yet saved";
            tournament().settings.organizer = "Not yet saved";
        }
        dialogs.takeTexts();
    }

    /// Whether the command takes back a change that it cannot save, so that the organiser may make it again.
    static bool settles(Task task)
    {
        return task == Task::Draw || task == Task::NewDraw || task == Task::Restore || task == Task::Setup;
    }

    /// What the organiser is told when the command is made; nothing if it tells nothing.
    std::optional<QString> toldWhenMade()
    {
        switch (GetParam()) {
        case Task::LateEnrolment: return texts()[Msg::LatePlayerEnrolled];
        case Task::Draw:
        case Task::NewDraw:
        case Task::BackUp:
            return QString(); // The box that keeps the draw report on the screen, or the copy's.
        case Task::Restore: return texts()[Msg::RestoreDone];
        case Task::Remix: return texts()[Msg::PairingSaved];
        case Task::Setup: return texts()[Msg::SetupSaved];
        case Task::Enrolment:
        case Task::Result:
        case Task::Cut: break;
        }
        return std::nullopt;
    }

    void perform()
    {
        switch (GetParam()) {
        case Task::Enrolment:
        case Task::LateEnrolment:
            dialogs.inputs = {"2"};
            choose(MenuItem::EditPlayers);
            type("Newcomer\n");
            break;
        case Task::Draw:
        case Task::NewDraw: draw(); break;
        case Task::Result:
            choose(MenuItem::EnterResults);
            type("3\n21\n");
            break;
        case Task::Restore: choose(MenuItem::RestoreMatchProgram); break;
        case Task::Remix: {
            const auto [first, second] = playersToRemix();
            choose(MenuItem::RemixPairs);
            fill("first", QString::number(first) + '\t' + QString::number(second) + '\n');
            break;
        }
        case Task::Cut:
            dialogs.inputs = {"8"};
            choose(MenuItem::Cut);
            break;
        case Task::Setup:
            // The byes of the completed rounds are scored anew, so more than one file changes.
            choose(MenuItem::TournamentSetup);
            fill("bye", tournament().settings.byePoints == 1 ? "2" : "1");
            click("save");
            break;
        case Task::BackUp: choose(MenuItem::BackUp); break;
        }
    }

    /// Two players at different tables whose pairing with each other, and their opponents', makes no rematch.
    std::pair<int, int> playersToRemix()
    {
        const std::vector<Match> &matches = tournament().latestRound().matches;
        const auto haveMet = [this](int a, int b) { return !roundsMet(tournament(), a, b).empty(); };
        for (const Match &one : matches) {
            for (const Match &other : matches) {
                if (one.table < other.table && !haveMet(one.playerA, other.playerA)
                    && !haveMet(one.playerB, other.playerB))
                    return {one.playerA, other.playerA};
            }
        }
        throw std::runtime_error("Every remix makes a rematch");
    }

    /// What the program would find if it were killed now and started again.
    std::optional<Tournament> afterAKill()
    {
        const TestDirectory copy;
        for (const QString &name : QDir(directory.path()).entryList(QDir::Files | QDir::Hidden))
            copy.write(name, directory.read(name));
        return copy.reopen();
    }

    /// Whether a back-up of the match program, where there is one, holds another pairing of the round than
    /// the one in force, as the draw and the restore leave it, so that a restore can bring that back.
    bool keepsTheOtherPairing()
    {
        if (!directory.exists("K417kold.dat"))
            return true;
        const Tournament &inForce = tournament();
        const FileResult<std::vector<Round>> backUp =
            loadMatchProgram(directory.store(), RoundFileShape::of(inForce), FileKind::PreviousMatchProgram);
        return backUp && std::ssize(*backUp) >= inForce.currentRound()
               && backUp->at(inForce.currentRound() - 1).matches != inForce.latestRound().matches;
    }
};

TEST_P(FailingDisk, AtAnyStepLeavesASoundTournamentAndLosesNothing)
{
    const auto failed = [this](const QStringList &said) {
        return said.join('\n').contains("No space left") || said.contains(texts()[Msg::DriveANotReady]);
    };
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        prepare();
        const Tournament before = tournament();
        const std::optional<Tournament> stored = directory.reopen();
        directory.disk.stepsLeft = steps;
        perform();

        const QStringList said = dialogs.takeTexts();
        const std::optional<QString> success = toldWhenMade();
        if (!failed(said)) {
            EXPECT_GT(steps, 0) << "the failure was not reported";
            if (success) {
                EXPECT_THAT(said, testing::Contains(*success));
            }
            EXPECT_EQ(tournament() != before, GetParam() != Task::BackUp);
            EXPECT_TRUE(isSaved());
            return;
        }

        // What the organiser is told is what the files hold once the tournament is opened again.
        const std::optional<Tournament> found = afterAKill();
        ASSERT_TRUE(found);
        EXPECT_TRUE(isSound(*found));
        const bool toldMade = success && said.contains(*success);
        if (settles(GetParam())) {
            EXPECT_EQ(found, toldMade ? tournament() : before);
            EXPECT_EQ(tournament() != before, toldMade);
        } else if (GetParam() == Task::BackUp) {
            EXPECT_TRUE(found == stored || found == before);
            if (said.last() != texts()[Msg::DriveANotReady]) {
                EXPECT_EQ(found, toldMade ? before : stored);
                EXPECT_EQ(driveA.reopen(), found);
            }
        } else {
            // The change stays in memory, for the next save.
            EXPECT_TRUE(found == stored || found == tournament());
            if (success) {
                EXPECT_EQ(toldMade, found == tournament());
            }
        }

        // The organiser makes the command again, or goes on, with the disk sound.
        directory.disk.stepsLeft.reset();
        if (settles(GetParam()) || GetParam() == Task::BackUp) {
            perform();
            EXPECT_THAT(dialogs.takeTexts(), testing::Contains(*success));
        } else {
            ASSERT_TRUE(desk().session()->save());
        }
        EXPECT_TRUE(isSaved());
        EXPECT_TRUE(keepsTheOtherPairing());
        if (GetParam() == Task::BackUp) {
            EXPECT_EQ(driveA.reopen(), tournament());
        }
    }
}

TEST_P(FailingDisk, AVanishedDirectoryIsReportedAndFilledAgainByTheNextSave)
{
    prepare();
    QDir(directory.path()).removeRecursively();
    perform();
    EXPECT_THAT(dialogs.takeTexts(),
                testing::Contains(testing::AnyOf(HasText("No such file"), HasText(texts()[Msg::NotFound]))));

    QDir().mkdir(directory.path());
    const Tournament inMemory = tournament();
    ASSERT_TRUE(closeEverything(desk()));
    EXPECT_EQ(directory.reopen(), inMemory);
}

INSTANTIATE_TEST_SUITE_P(Task, FailingDisk,
                         testing::Values(Task::Enrolment, Task::LateEnrolment, Task::Draw, Task::NewDraw,
                                         Task::Result, Task::Restore, Task::Remix, Task::Cut, Task::Setup,
                                         Task::BackUp),
                         [](const auto &info) { return taskNames.at(static_cast<size_t>(info.param)); });

/// What keeps a command from saving all that it would.
enum class Obstacle { ReadOnlyDirectory, SnapshotIsAFolder, PartnerSettingsDamaged, PartnerSettingsHeld };

enum class Command { Result, BackUpAfterResult, Tiebreakers };

struct FailedSave {
    const char *name;
    Obstacle obstacle;
    Command command;
    bool saved;       ///< Whether the command's change reaches the files all the same.
    const char *said; ///< Part of what the organiser is told.
};

void PrintTo(const FailedSave &failedSave, std::ostream *out)
{
    *out << failedSave.name;
}

class FailingFile : public AgreeingOrganiser, public testing::WithParamInterface<FailedSave> {
protected:
    /// Tournament 1 of a double, with round 3 drawn and no result in it yet.
    void prepare()
    {
        Tournament second = TournamentBuilder(6, Scoring::SumOfRatios).play(2);
        second.code = "M200";
        second.partnerCode = "K417";
        second.isTournament2 = true;
        directory.put(second);
        open(TournamentBuilder(6, Scoring::SumOfRatios).play(2).with([](Tournament &t) {
            t.partnerCode = "M200";
        }));
        choose(MenuItem::Draw);
        click("draw");
        dialogs.takeTexts();
    }

    void obstruct()
    {
        switch (GetParam().obstacle) {
        case Obstacle::ReadOnlyDirectory: directory.disk.readOnlyFolder = directory.path(); break;
        case Obstacle::SnapshotIsAFolder:
            ASSERT_TRUE(QFile::remove(directory.path("K417slut.dat")));
            ASSERT_TRUE(QDir(directory.path()).mkdir("K417slut.dat"));
            break;
        case Obstacle::PartnerSettingsDamaged: directory.write("M200fast.dat", "damaged"); break;
        case Obstacle::PartnerSettingsHeld:
            // Another copy of the program is reading it.
            m_held.setFileName(directory.path("M200fast.dat"));
            ASSERT_TRUE(m_held.open(QIODevice::ReadOnly));
            ASSERT_EQ(flock(m_held.handle(), LOCK_SH), 0);
            break;
        }
    }

    void perform()
    {
        switch (GetParam().command) {
        case Command::Result:
        case Command::BackUpAfterResult:
            choose(MenuItem::EnterResults);
            type("3\n21\n");
            if (GetParam().command == Command::BackUpAfterResult)
                choose(MenuItem::BackUp);
            break;
        case Command::Tiebreakers:
            choose(MenuItem::ChangeTiebreakers);
            click("winPercentage");
            click("ok");
            break;
        }
    }

    QFile m_held; ///< As another copy of the program would hold it.
};

TEST_P(FailingFile, IsReportedAndSavesTheRestOrNothing)
{
    prepare();
    obstruct();
    const auto before = directory.files();
    const Tournament inMemory = tournament();
    perform();

    const QStringList said = dialogs.takeTexts();
    EXPECT_THAT(said, testing::Contains(HasText(GetParam().said)));
    EXPECT_THAT(said, testing::Each(testing::Not(QString())));
    if (GetParam().saved) {
        EXPECT_NE(tournament(), inMemory);
        EXPECT_TRUE(isSaved());
    } else {
        EXPECT_EQ(directory.files(), before);
    }

    if (GetParam().command == Command::BackUpAfterResult) {
        EXPECT_EQ(said.last(), texts()[Msg::LatestChangeNotBackedUp]);
        EXPECT_EQ(driveA.reopen(), directory.reopen());
        for (const auto &[name, contents] : driveA.files())
            EXPECT_EQ(contents, directory.read(name)) << name;
    }
    if (GetParam().command == Command::Tiebreakers) {
        // Both tournaments, or neither.
        if (GetParam().saved) {
            EXPECT_EQ(loadSettings(directory.store("M200"))->settings.tiebreakerMethod,
                      TiebreakerMethod::WinPercentage);
        } else {
            EXPECT_EQ(tournament(), inMemory);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Case, FailingFile,
    testing::Values(FailedSave{"BackUpAfterAFailedSave", Obstacle::ReadOnlyDirectory,
                               Command::BackUpAfterResult, false, "Read-only file system"},
                    FailedSave{"ResultWhoseSnapshotCannotBeWritten", Obstacle::SnapshotIsAFolder,
                               Command::Result, true, "K417slut.dat"},
                    FailedSave{"TiebreakersWhoseSnapshotCannotBeWritten", Obstacle::SnapshotIsAFolder,
                               Command::Tiebreakers, true, "K417slut.dat"},
                    FailedSave{"TiebreakersWhosePartnerCannotBeRead", Obstacle::PartnerSettingsDamaged,
                               Command::Tiebreakers, false, "M200fast.dat"},
                    FailedSave{"TiebreakersWhosePartnerCannotBeWritten", Obstacle::PartnerSettingsHeld,
                               Command::Tiebreakers, false, "M200fast.dat"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace tornivo
