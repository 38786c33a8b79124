#include "support/soundness.h"
#include "ui/tournament/tournament_commands.h"
#include "ui/window_test.h"

#include <QDir>

namespace tornivo {

namespace {

enum class Task { Enrolment, LateEnrolment, Draw, NewDraw, Result, Restore, Cut };

constexpr std::array taskNames{"Enrolment", "LateEnrolment", "Draw", "NewDraw", "Result", "Restore", "Cut"};

class FailingDisk : public WindowTest, public testing::WithParamInterface<Task> {
protected:
    FailingDisk()
    {
        dialogs.improviseAnswer = [](Buttons buttons) {
            return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
        };
    }

    void draw()
    {
        choose(MenuItem::Draw);
        if (isShown(WindowId::Draw))
            click("draw");
    }

    void prepare()
    {
        ASSERT_TRUE(closeEverything(desk()));
        QDir(directory.path()).removeRecursively();
        QDir().mkdir(directory.path());

        const bool beforeRound2 = GetParam() == Task::Enrolment || GetParam() == Task::LateEnrolment;
        open(TournamentBuilder(15).play(beforeRound2 ? 0 : 2));
        if (GetParam() != Task::Enrolment && GetParam() != Task::Draw && GetParam() != Task::Cut)
            draw();
        if (GetParam() == Task::Restore) {
            m_firstDrawn = tournament();
            draw();
        }
        dialogs.takeTexts();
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
        case Task::Cut:
            dialogs.inputs = {"8"};
            choose(MenuItem::Cut);
            break;
        }
    }

    /// What the program would find if it were killed now and started again.
    std::optional<Tournament> afterAKill()
    {
        const TestDirectory copy;
        for (const QString &name : QDir(directory.path()).entryList(QDir::Files | QDir::Hidden))
            copy.write(name, directory.read(name));
        return copy.reopen();
    }

    static Tournament withoutRoundInProgress(Tournament tournament)
    {
        tournament.drawnRounds.resize(tournament.completedRound());
        return tournament;
    }

    Tournament m_firstDrawn; ///< What a restore brings back.
};

TEST_P(FailingDisk, AtAnyStepLeavesASoundTournamentAndLosesNothing)
{
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        prepare();
        const Tournament before = tournament();
        directory.disk.stepsLeft = steps;
        perform();

        const QStringList said = dialogs.takeTexts();
        if (!said.join('\n').contains("No space left")) {
            EXPECT_GT(steps, 0) << "the failure was not reported";
            EXPECT_NE(tournament(), before);
            EXPECT_TRUE(isSaved());
            return;
        }
        EXPECT_THAT(said, testing::Each(testing::Not(testing::AnyOf(QString(), texts()[Msg::RestoreDone],
                                                                    texts()[Msg::LatePlayerEnrolled]))));

        const std::optional<Tournament> found = afterAKill();
        ASSERT_TRUE(found);
        EXPECT_TRUE(isSound(*found));
        // A new draw or a restore that fails is undone in memory, but past the point of no return a kill
        // leaves it made.
        const bool drawnAgain = GetParam() == Task::NewDraw && found->isRoundInProgress()
                                && withoutRoundInProgress(*found) == withoutRoundInProgress(before);
        EXPECT_TRUE(found == before || found == tournament() || drawnAgain || found == m_firstDrawn);

        directory.disk.stepsLeft.reset();
        ASSERT_TRUE(desk().session()->save());
        EXPECT_TRUE(isSaved());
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
                                         Task::Result, Task::Restore, Task::Cut),
                         [](const auto &info) { return taskNames.at(static_cast<size_t>(info.param)); });

} // namespace

} // namespace tornivo
