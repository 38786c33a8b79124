#include "store/round_files.h"
#include "ui/window_test.h"

namespace tornivo {

namespace {

class InterruptedCommands;

/// What the organiser does, through the windows.
using Script = std::function<void(InterruptedCommands &)>;

/// A command that the organiser breaks off, or that cannot be carried out, and what it must leave behind.
struct InterruptedCommand {
    const char *name;
    Tournament stored;              ///< The files at the start.
    Script earlier;                 ///< Brings about what the command finds, as earlier commands would.
    Script commands;                ///< The command, to where it ends.
    std::vector<QString> said;      ///< A part of each message that the commands show, in order.
    std::optional<Tournament> kept; ///< What reopening then gives; nothing if every file is as it was.
};

void PrintTo(const InterruptedCommand &command, std::ostream *out)
{
    *out << command.name;
}

class InterruptedCommands : public WindowTest, public testing::WithParamInterface<InterruptedCommand> {
public:
    using WindowTest::choose;
    using WindowTest::click;
    using WindowTest::control;
    using WindowTest::currentWindow;
    using WindowTest::dialogs;
    using WindowTest::directory;
    using WindowTest::switchTo;
    using WindowTest::type;

    /// Pairs a playoff of four and plays it to the end.
    void playPlayoff()
    {
        choose(MenuItem::PairPlayoff);
        type("4\n");
        click("results");
        type("1\t20\n2\t02\n3\t21\n4\t20\n");
        click("exit");
    }

    /// Adds a Swiss round, as the setup invites once the rounds are over.
    void addRound()
    {
        choose(MenuItem::TournamentSetup);
        fill("rounds", QString::number(tournament().settings.rounds + 1));
        dialogs.answers = {Answer::Ok};
        click("save");
    }

    void drawAgain()
    {
        dialogs.answers = {Answer::Ok};
        choose(MenuItem::Draw);
        click("draw");
    }

    /// Player 1 wins at each table.
    void enterResults()
    {
        choose(MenuItem::EnterResults);
        for (int table = 1; table <= std::ssize(tournament().latestRound().matches); ++table)
            type(QString::number(table) + "\n20\n");
    }
};

/// Ten players, of whom the tenth sits out the first two rounds.
TournamentBuilder afterRoundOne()
{
    return TournamentBuilder(10)
        .with([](Tournament &t) { t.player(10).awardedByes = 2; })
        .round({{1, 2, {{2, 0}}}, {3, 4, {{2, 1}}}, {5, 6, {{0, 2}}}, {7, 8, {{1, 1, 1}}}}, {9, 10});
}

Tournament announced(std::optional<MatchResult> firstResult = {})
{
    return afterRoundOne().round({{1, 3, firstResult}, {5, 7}, {2, 4}, {6, 9}}, {8, 10});
}

/// Every Swiss round is played.
Tournament playedOut()
{
    return TournamentBuilder(8).rounds(3).play(3);
}

/// Rounds 1 to 3 have made every pair meet, and round 4 has nothing better.
Tournament hopeless()
{
    return TournamentBuilder(4).play(3).round({{1, 2}, {3, 4}});
}

/// A back-up that seats player 10 although his bye for round 2 is awarded.
void writeBackUpThatSeatsPlayer10(InterruptedCommands &organiser)
{
    const Tournament seated = afterRoundOne().round({{1, 3}, {5, 7}, {2, 4}, {6, 10}}, {8, 9});
    organiser.directory.write("K417kold.dat",
                              matchProgramBytes(seated.drawnRounds, RoundFileShape::of(seated)));
}

const InterruptedCommand interruptedCommands[] = {
    {
        "SummaryAfterAnotherRoundIsAdded",
        playedOut(),
        [](InterruptedCommands &o) {
            o.playPlayoff();
            o.addRound();
        },
        [](InterruptedCommands &o) {
            o.choose(MenuItem::ViewSummary);
            EXPECT_THAT(o.control<LineList>("lines")->lines(),
                        testing::Not(testing::Contains(HasText("Winner"))));
        },
        {"not completed yet"},
    },
    {
        "PlayoffWindowLeftAfterAnotherRoundIsAdded",
        playedOut(),
        [](InterruptedCommands &o) {
            o.playPlayoff();
            o.addRound();
        },
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok, Answer::Ok};
            o.choose(MenuItem::PairPlayoff);
            o.click("exit");
        },
        {"provisional pairing", "will be erased"},
    },
    {
        "NewDrawCancelled",
        announced(),
        {},
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok};
            o.choose(MenuItem::Draw);
            o.click("cancel");
        },
        {"NEW DRAW of round 2"},
    },
    {
        "NewDrawOfARoundWithResultsClosed",
        announced(MatchResult{2, 1}),
        {},
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok};
            o.choose(MenuItem::Draw);
            o.currentWindow()->close();
        },
        {"entered for round 2"},
    },
    {
        "NewDrawWithoutAPairing",
        hopeless(),
        {},
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok};
            o.choose(MenuItem::Draw);
            o.click("draw");
        },
        {"NEW DRAW of round 4", "too low", "not possible to make a full match program"},
    },
    {
        "NewDrawDeclinedOnceAResultIsIn",
        announced(),
        {},
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok, Answer::Cancel};
            o.choose(MenuItem::Draw);
            o.choose(MenuItem::EnterResults);
            o.type("1\n21\n");
            o.switchTo(WindowId::Draw);
            o.click("draw");
        },
        {"NEW DRAW of round 2", "entered for round 2"},
        announced(MatchResult{2, 1}),
    },
    {
        "NewDrawWithdrawnWhileItsWindowIsOpen",
        announced(),
        {},
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok, Answer::Cancel, Answer::Cancel};
            o.choose(MenuItem::Draw);
            o.choose(MenuItem::Draw);
            o.switchTo(WindowId::Draw);
            o.click("draw");
        },
        {"NEW DRAW of round 2", "NEW DRAW of round 2", "NEW DRAW of round 2"},
    },
    {
        "NextRoundCancelled",
        announced(),
        [](InterruptedCommands &o) {
            o.drawAgain();
            o.enterResults();
        },
        [](InterruptedCommands &o) {
            o.choose(MenuItem::Draw);
            o.click("cancel");
        },
        {},
    },
    {
        "RestoreWithoutTheFileOfByes",
        announced(),
        [](InterruptedCommands &o) {
            o.drawAgain();
            QFile::remove(o.directory.path("K417bold.dat"));
        },
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok};
            o.choose(MenuItem::RestoreMatchProgram);
        },
        {"confirm restore", "Restore successfully performed"},
        announced(),
    },
    {
        "RestoreThatWouldTakeAwayAnAwardedBye",
        announced(),
        writeBackUpThatSeatsPlayer10,
        [](InterruptedCommands &o) {
            o.dialogs.answers = {Answer::Ok};
            o.choose(MenuItem::RestoreMatchProgram);
        },
        {"confirm restore", "Back-up file for round 2 not found"},
    },
};

TEST_P(InterruptedCommands, LeaveEveryEntryInTheFilesOrTellWhyNot)
{
    const InterruptedCommand &command = GetParam();
    open(command.stored);
    if (command.earlier)
        command.earlier(*this);
    dialogs.takeTexts();
    const auto files = directory.files();

    command.commands(*this);
    std::vector<testing::Matcher<QString>> said;
    for (const QString &part : command.said)
        said.push_back(HasText(part));
    EXPECT_THAT(dialogs.takeTexts(), testing::ElementsAreArray(said));
    if (command.kept)
        EXPECT_EQ(directory.reopen(), command.kept);
    else
        EXPECT_EQ(directory.files(), files);
    EXPECT_TRUE(isSaved());
}

INSTANTIATE_TEST_SUITE_P(Case, InterruptedCommands, testing::ValuesIn(interruptedCommands),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace tornivo
