#include "rounds/meetings.h"
#include "store/round_files.h"
#include "store/settings_file.h"
#include "support/ranked_tournament.h"
#include "support/soundness.h"
#include "ui/tournament/tournament_commands.h"
#include "ui/window_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

#include <sys/file.h>

namespace tornivo {

namespace {

/// Every command that saves.
enum class Task {
    Enrolment,
    Edit,
    DropOut,
    ReEntry,
    LateRedraw,
    LateTable,
    LateBye,
    PreRegistration,
    ChangePreRegistration,
    RemovePreRegistration,
    EnrolPreRegistered,
    Import,
    Ratings,
    Setup,
    SetupToggle,
    Staff,
    Tiebreakers,
    Draw,
    NewDraw,
    Restore,
    CompleteEntry,
    Result,
    ResultsFile,
    TableSwap,
    Remix,
    Cut,
    PlayoffPairing,
    PlayoffResult,
    DoubleTotals,
    BackUp,
    Language,
    Exit,
};

constexpr std::array taskNames{"Enrolment",
                               "Edit",
                               "DropOut",
                               "ReEntry",
                               "LateRedraw",
                               "LateTable",
                               "LateBye",
                               "PreRegistration",
                               "ChangePreRegistration",
                               "RemovePreRegistration",
                               "EnrolPreRegistered",
                               "Import",
                               "Ratings",
                               "Setup",
                               "SetupToggle",
                               "Staff",
                               "Tiebreakers",
                               "Draw",
                               "NewDraw",
                               "Restore",
                               "CompleteEntry",
                               "Result",
                               "ResultsFile",
                               "TableSwap",
                               "Remix",
                               "Cut",
                               "PlayoffPairing",
                               "PlayoffResult",
                               "DoubleTotals",
                               "BackUp",
                               "Language",
                               "Exit"};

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

/// What a command leaves: the tournament, and the files beside it that it writes.
struct Outcome {
    std::optional<Tournament> tournament;
    std::map<QString, QByteArray> files;

    bool operator==(const Outcome &) const = default;
};

void PrintTo(const Outcome &outcome, std::ostream *out)
{
    if (const std::optional<Tournament> &t = outcome.tournament) {
        *out << t->playerCount() << " players, " << t->preRegistrations.size() << " pre-registered, rounds";
        for (const Round &round : t->drawnRounds)
            *out << ' '
                 << std::ranges::count_if(round.matches, [](const Match &m) { return m.result.has_value(); })
                 << '/' << round.matches.size();
    } else {
        *out << "no tournament";
    }
    for (const auto &[name, contents] : outcome.files)
        *out << ", " << name.toStdString() << " of " << contents.size() << " bytes";
}

class FailingDisk : public AgreeingOrganiser, public testing::WithParamInterface<Task> {
protected:
    bool is(std::initializer_list<Task> tasks) const { return std::ranges::count(tasks, GetParam()) > 0; }

    void draw()
    {
        choose(MenuItem::Draw);
        if (isShown(WindowId::Draw))
            click("draw");
    }

    Tournament stored() const
    {
        using enum Task;
        const auto sanctioned = [](Tournament &t) { t.settings.sanctioned = true; };
        if (is({PreRegistration, Import}))
            return TournamentBuilder(15).with(sanctioned);
        if (is({ChangePreRegistration, RemovePreRegistration, EnrolPreRegistered}))
            return TournamentBuilder(15).with(sanctioned).with([](Tournament &t) {
                t.preRegistrations = {{.name = "Early Bird", .memberNumber = "33333"},
                                      {.name = "Late Owl", .memberNumber = "44444"}};
            });
        // A rating for a pre-registration too, so that the update writes two files.
        if (is({Ratings}))
            return TournamentBuilder(15).with(sanctioned).with([](Tournament &t) {
                t.preRegistrations.push_back({.name = "Early Bird", .memberNumber = "33333"});
            });
        if (is({Enrolment, LateRedraw, LateTable, LateBye, SetupToggle, CompleteEntry}))
            return TournamentBuilder(15);
        if (is({Staff}))
            return TournamentBuilder(15).with(sanctioned).play(2);
        if (is({Tiebreakers}))
            return TournamentBuilder(15, Scoring::SumOfRatios).play(2);
        if (is({PlayoffPairing, PlayoffResult}))
            return TournamentBuilder(15).rounds(2).play(2);
        if (is({ReEntry}))
            return TournamentBuilder(15).play(2).with(
                [](Tournament &t) { t.player(4).status = PlayerStatus::droppedOutAfter(2); });
        return TournamentBuilder(15).play(2);
    }

    /// Brings the program to where the command is to be made: each time alike, though a draw is random.
    void prepare()
    {
        using enum Task;
        ASSERT_TRUE(closeEverything(desk()));
        for (const QString &folder : {directory.path(), driveA.path()}) {
            QDir(folder).removeRecursively();
            QDir().mkdir(folder);
        }
        // Only a draw needs its files kept, and a double tournament must be opened through its second half.
        const bool draws = is({LateRedraw, LateTable, LateBye, NewDraw, Result, ResultsFile, Restore, Remix,
                               TableSwap, SetupToggle});
        if (m_prepared && draws) {
            for (const auto &[name, contents] : *m_prepared)
                directory.write(name, contents);
            openStored();
        } else if (draws) {
            prepareFiles();
            ASSERT_TRUE(closeEverything(desk()));
            m_prepared = directory.files();
            openStored();
        } else {
            prepareFiles();
        }

        if (is({ResultsFile})) {
            QStringList records{"K417," + QString::number(tournament().currentRound())};
            for (const Match &match : tournament().latestRound().matches)
                records << QString::number(match.table) + ",2,0,0";
            driveA.write("KVRMATCH.DAT", records.join('\r').toUtf8() + '\r');
        }
        // As after a change that the organiser has chosen not to save yet. It is in two files, so that its
        // save can be cut short.
        if (is({BackUp, Exit})) {
            tournament().player(1).name = "Not yet saved";
            tournament().settings.organizer = "Not yet saved";
        }
        dialogs.takeTexts();
    }

    void prepareFiles()
    {
        using enum Task;
        if (is({DoubleTotals})) {
            Tournament first = TournamentBuilder(6).rounds(2).play(2);
            Tournament second = TournamentBuilder(6).rounds(2).play(1);
            joinAsDouble(first, second);
            directory.put(first);
            open(second);
        } else {
            open(stored());
        }

        if (is({LateRedraw, LateTable, LateBye, NewDraw, Result, ResultsFile, Restore, Remix, TableSwap,
                SetupToggle}))
            draw();
        if (is({Restore}))
            draw();
        if (is({SetupToggle})) {
            choose(MenuItem::EnterResults);
            type("3\n21\n");
            currentWindow()->close();
        }
        if (is({PlayoffResult})) {
            choose(MenuItem::PairPlayoff);
            type("4\n");
            currentWindow()->close();
        }
        if (is({Import}))
            directory.write("in.csv", "Zoe,55555\r\nAl,123\r\n");
        if (is({Ratings}))
            directory.write("in.csv", "10002,1900\r\n33333,1700\r\n");
    }

    /// What the organiser is told when the command is made; nothing if it tells nothing of its own.
    std::optional<QString> toldWhenMade()
    {
        using enum Task;
        switch (GetParam()) {
        case LateTable:
        case LateBye: return texts()[Msg::LatePlayerEnrolled];
        case LateRedraw: return texts()[Msg::Round1Deleted];
        case ReEntry: return texts()[Msg::ReEntryDone];
        case Import: return texts()[Msg::PlayersPreRegistered];
        case Ratings: return texts()[Msg::RatingsUpdated];
        case Setup: return texts()[Msg::SetupSaved];
        case SetupToggle: return texts()[Msg::Round1ResultsDeleted];
        case Draw:
        case NewDraw:
        case Cut:
        case BackUp:
            return QString(); // The box that keeps the draw report on the screen, that ends a cut, or a copy.
        case Restore: return texts()[Msg::RestoreDone];
        case CompleteEntry: return texts()[Msg::OrderedPairingSaved];
        case ResultsFile: return texts()[Msg::SuccessfullyRecorded];
        case TableSwap: return texts()[Msg::TablesSwapped];
        case Remix: return texts()[Msg::PairingSaved];
        case Exit: return texts()[Msg::OpenAnotherTournament];
        case PlayoffPairing: return QString(); // The pairing in its window.
        case Enrolment:
        case Edit:
        case DropOut:
        case PreRegistration:
        case ChangePreRegistration:
        case RemovePreRegistration:
        case EnrolPreRegistered:
        case Staff:
        case Tiebreakers:
        case Result:
        case PlayoffResult:
        case DoubleTotals:
        case Language: break;
        }
        return std::nullopt;
    }

    /// Whether `said` tells the command as made.
    bool tellsMade(const QStringList &said)
    {
        const std::optional<QString> success = toldWhenMade();
        if (GetParam() == Task::ResultsFile)
            return control<QPlainTextEdit>("notes")->toPlainText().contains(*success);
        if (GetParam() == Task::Exit)
            return !said.contains(texts()[Msg::ConfirmExit]);
        if (GetParam() == Task::PlayoffPairing)
            return control<LineList>("pairing")->count() > 0;
        return success->isEmpty()
                   ? said.contains(*success)
                   : std::ranges::any_of(said, [&](const QString &text) { return text.contains(*success); });
    }

    void perform()
    {
        using enum Task;
        switch (GetParam()) {
        case Enrolment:
            choose(MenuItem::EditPlayers);
            type("Newcomer\n");
            break;
        case Edit:
            choose(MenuItem::EditPlayers);
            click("changeEnrolled");
            type("3\t");
            fill("name", "Renamed");
            type("\n");
            break;
        case DropOut:
            choose(MenuItem::EditPlayers);
            click("remove");
            type("7\n");
            break;
        case ReEntry:
            choose(MenuItem::EditPlayers);
            click("reEnter");
            type("4\n");
            break;
        case LateRedraw:
        case LateTable:
        case LateBye:
            dialogs.inputs = {is({LateRedraw}) ? "1" : is({LateTable}) ? "2" : "3"};
            choose(MenuItem::EditPlayers);
            if (is({LateBye}))
                fill("awardedByes", "1");
            fill("name", "Newcomer\n");
            break;
        case PreRegistration:
            choose(MenuItem::EditPlayers);
            click("preRegister");
            type("Early Bird\t33333\n");
            break;
        case ChangePreRegistration:
            choose(MenuItem::EditPlayers);
            click("changePreRegistration");
            doubleClickRow("preRegistered", 0);
            fill("name", "Night Owl\n");
            break;
        case RemovePreRegistration:
            choose(MenuItem::EditPlayers);
            removeFirstPreRegistration();
            break;
        case EnrolPreRegistered:
            choose(MenuItem::EditPlayers);
            doubleClickRow("preRegistered", 0);
            break;
        case Import:
            dialogs.paths = {directory.path("in.csv")};
            choose(MenuItem::ImportPreRegistrations);
            click("selectFile");
            break;
        case Ratings:
            dialogs.paths = {directory.path("in.csv")};
            choose(MenuItem::UpdateRatings);
            break;
        case Setup:
            // The byes of the completed rounds are scored anew, so more than one file changes.
            choose(MenuItem::TournamentSetup);
            fill("bye", tournament().settings.byePoints == 1 ? "2" : "1");
            click("save");
            break;
        case SetupToggle:
            choose(MenuItem::TournamentSetup);
            click("pointConversionToggle");
            break;
        case Staff:
            choose(MenuItem::EditStaff);
            type("1 Kim");
            click("save");
            break;
        case Tiebreakers:
            choose(MenuItem::ChangeTiebreakers);
            click("winPercentage");
            click("ok");
            break;
        case Draw:
        case NewDraw: draw(); break;
        case Restore: choose(MenuItem::RestoreMatchProgram); break;
        case CompleteEntry:
            choose(MenuItem::EnterPairing);
            for (int table = 1; table <= 7; ++table) {
                fill("table", QString::number(table) + '\t' + QString::number(2 * table - 1) + '\t'
                                  + QString::number(2 * table) + '\n');
            }
            fill("bye", "15");
            click("enterBye");
            click("save");
            break;
        case Result:
            // A table whose number is also a score: keys that fell into a score box would store another
            // result.
            choose(MenuItem::EnterResults);
            type("1\n21\n");
            break;
        case ResultsFile:
            choose(MenuItem::ReadResults);
            type("\n");
            break;
        case TableSwap:
            choose(MenuItem::SwapTables);
            type("1\t3\n");
            break;
        case Remix: {
            const auto [first, second] = playersToRemix();
            choose(MenuItem::RemixPairs);
            fill("first", QString::number(first) + '\t' + QString::number(second) + '\n');
            break;
        }
        case Cut:
            dialogs.inputs = {"8"};
            choose(MenuItem::Cut);
            break;
        case PlayoffPairing:
            choose(MenuItem::PairPlayoff);
            type("4\n");
            break;
        case PlayoffResult:
            choose(MenuItem::EnterPlayoffResults);
            type("1\t20\n");
            break;
        case DoubleTotals: choose(MenuItem::ViewTotalStandings); break;
        case Language: choose(MenuItem::French); break;
        case BackUp: choose(MenuItem::BackUp); break;
        case Exit:
            // Yes to another tournament, and no to leaving this one unsaved.
            dialogs.answers = {Answer::Yes, Answer::No};
            choose(MenuItem::Exit);
            break;
        }
    }

    /// The organiser makes the command again with the disk sound, where its failure left him: in the window
    /// that is still open, with what he typed still in its boxes, or else from the menu.
    void retry()
    {
        using enum Task;
        switch (GetParam()) {
        case Enrolment:
        case Edit:
        case DropOut:
        case ReEntry:
        case PreRegistration:
        case ChangePreRegistration:
        case ResultsFile:
        case TableSwap:
        case Remix:
        case PlayoffPairing:
        case PlayoffResult: type("\n"); break;
        case LateRedraw:
        case LateTable:
        case LateBye:
            dialogs.inputs = {is({LateRedraw}) ? "1" : is({LateTable}) ? "2" : "3"};
            type("\n");
            break;
        // The list was left without a mark, and the name box empty.
        case RemovePreRegistration: removeFirstPreRegistration(); break;
        case EnrolPreRegistered: doubleClickRow("preRegistered", 0); break;
        case Import:
            dialogs.paths = {directory.path("in.csv")};
            click("selectFile");
            break;
        case Setup:
        case Staff:
        case CompleteEntry: click("save"); break;
        case SetupToggle: click("pointConversionToggle"); break;
        // The window is cleared for the next entry, so the result is typed anew.
        case Result: type("1\n21\n"); break;
        // These leave no window of their own open, or close it.
        case Ratings:
        case Tiebreakers:
        case Draw:
        case NewDraw:
        case Restore:
        case Cut:
        case DoubleTotals:
        case BackUp:
        case Language:
        case Exit: perform(); break;
        }
    }

    void removeFirstPreRegistration()
    {
        clickRow("preRegistered", 0);
        clickRow("preRegistered", 0, Qt::RightButton);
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

    /// The tournament in memory, as the windows show it. A draw is random, so only its round counts.
    std::optional<Tournament> shown()
    {
        if (!desk().session())
            return std::nullopt;
        Tournament inMemory = tournament();
        if (is({Task::Draw, Task::NewDraw}))
            inMemory.drawnRounds.back() = {};
        return inMemory;
    }

    /// Every file of the directory as it stands, hidden ones too.
    void copyInto(const TestDirectory &copy) const
    {
        for (const QString &name : QDir(directory.path()).entryList(QDir::Files | QDir::Hidden))
            copy.write(name, directory.read(name));
    }

    /// What the program would find if it were killed now and started again.
    std::optional<Tournament> reopened() const
    {
        const TestDirectory copy;
        copyInto(copy);
        return copy.reopen();
    }

    /// The same, with the files beside the tournament that the commands write. A draw is random, so only
    /// its round counts.
    Outcome afterAKill()
    {
        const TestDirectory copy;
        copyInto(copy);
        Outcome found{copy.reopen(), {}};
        if (found.tournament && is({Task::Draw, Task::NewDraw}))
            found.tournament->drawnRounds.back() = {};
        // Opening has finished what a save cut short left, so these are as they will stay.
        for (const char *name :
             {"K417kold.dat", "K417bold.dat", "K417elim.dat", "kvrsepo.dat", "K417dtot.dat"}) {
            if (copy.exists(name))
                found.files[name] = copy.read(name);
        }
        return found;
    }

    /// What the open windows show, but for the boxes that the organiser types in: the titles, captions,
    /// texts, lists and grids, each line with the name of its control.
    std::string shownInWindows()
    {
        std::string shown;
        const auto add = [&](const QObject *control, const QString &text) {
            shown += control->objectName().toStdString() + ": " + text.toStdString() + '\n';
        };
        for (const ChildWindow *window : desk().workspace().windows()) {
            if (!window->isVisible())
                continue;
            add(window, window->windowTitle());
            for (const QWidget *control : window->findChildren<QWidget *>()) {
                if (!control->isVisibleTo(window))
                    continue;
                if (const auto *label = qobject_cast<const QLabel *>(control)) {
                    add(label, label->text());
                } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
                    add(button, button->text() + (button->isChecked() ? " (chosen)" : ""));
                } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
                    if (box->isReadOnly() || !box->isEnabled())
                        add(box, box->text());
                } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(control)) {
                    add(text, text->toPlainText());
                } else if (const auto *list = qobject_cast<const QListWidget *>(control)) {
                    for (int row = 0; row < list->count(); ++row)
                        add(list, list->item(row)->text());
                } else if (const auto *grid = qobject_cast<const QTableView *>(control)) {
                    const QAbstractItemModel *cells = grid->model();
                    for (int row = 0; row < cells->rowCount(); ++row) {
                        QStringList line;
                        for (int column = 0; column < cells->columnCount(); ++column)
                            line << cells->index(row, column).data().toString();
                        add(grid, line.join(" | "));
                    }
                }
            }
        }
        return shown;
    }

    /// What the same windows show when the tournament in memory is `other`, and they have heard of it.
    std::string shownOver(const Tournament &other)
    {
        Tournament &inMemory = tournament();
        Tournament held = std::exchange(inMemory, other);
        desk().session()->announceChange();
        std::string shown = shownInWindows();
        inMemory = std::move(held);
        desk().session()->announceChange();
        return shown;
    }

    /// The tournament in memory is `expected`, and every open window shows it as it does once it has heard of
    /// it, in its language.
    void expectWindowsShow(const std::optional<Tournament> &expected)
    {
        if (!desk().session())
            return;
        ASSERT_TRUE(expected);
        EXPECT_EQ(tournament(), *expected);
        EXPECT_EQ(texts().language(), expected->settings.language);
        const std::string now = shownInWindows();
        EXPECT_EQ(now, shownOver(*expected));
    }

    /// Whether a back-up of the match program, where there is one, holds another pairing of the round than
    /// the one in force, as the draw and the restore leave it, so that a restore can bring that back.
    bool keepsTheOtherPairing()
    {
        if (!directory.exists("K417kold.dat") || !desk().session())
            return true;
        const Tournament &inForce = tournament();
        const FileResult<std::vector<Round>> backUp =
            loadMatchProgram(directory.store(), RoundFileShape::of(inForce), FileKind::PreviousMatchProgram);
        return backUp && std::ssize(*backUp) >= inForce.currentRound()
               && backUp->at(inForce.currentRound() - 1).matches != inForce.latestRound().matches;
    }

    /// The files as the first preparation left them.
    std::optional<std::map<QString, QByteArray>> m_prepared;
};

TEST_P(FailingDisk, AtAnyStepIsToldAsReopeningFindsItAndIsMadeOnceWhenMadeAgain)
{
    // The system's description is in the language of the moment.
    const auto failed = [this](const QStringList &said) {
        return said.join('\n').contains(qt_error_string(ENOSPC))
               || said.contains(texts()[Msg::DriveANotReady]);
    };
    // A command that saves what memory held already leaves that in memory when its save fails.
    const bool savesWhatWasHeld = is({Task::BackUp, Task::Exit});

    prepare();
    perform();
    const Outcome once = afterAKill();
    ASSERT_NE(once, (prepare(), afterAKill())) << "the command changes nothing";

    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("after " + std::to_string(steps) + " steps");
        prepare();
        const std::optional<Tournament> before = shown();
        const Tournament held = tournament();
        const Outcome inFiles = afterAKill();
        // What the windows show is what reopening finds, but for a change not yet to be saved: already
        // while the disk's error is told.
        const auto expectWindowsShowWhatIsFound = [&] {
            expectWindowsShow(savesWhatWasHeld ? std::optional(held) : reopened());
        };
        dialogs.whileShown = [&](const MessageBox &box) {
            if (failed({box.text}))
                expectWindowsShowWhatIsFound();
        };
        directory.disk.stepsLeft = steps;
        perform();
        dialogs.whileShown = {};
        const QStringList said = dialogs.takeTexts();

        const Outcome found = afterAKill();
        ASSERT_TRUE(found.tournament);
        EXPECT_TRUE(isSound(*found.tournament));
        bool made = found == once;
        // A back-up is made when its copy holds the change, which its save may fail to write first.
        if (is({Task::BackUp})) {
            const bool copied = !said.contains(texts()[Msg::DriveANotReady]);
            if (copied) {
                EXPECT_EQ(driveA.reopenListed(), found.tournament);
            }
            made = copied && found.tournament == before;
        }
        // Nothing is left half made. The ratings update keeps its first step, which is a change of its own.
        if (!is({Task::Ratings, Task::BackUp})) {
            EXPECT_TRUE(made || found == inFiles);
        }
        if (toldWhenMade()) {
            EXPECT_EQ(tellsMade(said), made);
        }
        expectWindowsShowWhatIsFound();
        if (!failed(said)) {
            EXPECT_GT(steps, 0) << "the failure was not reported";
            EXPECT_TRUE(made);
            return;
        }
        // A restore's back-up is the pairing that it replaced, read as the unfinished save will leave it.
        if (is({Task::Restore}) && made) {
            directory.disk.stepsLeft.reset();
            perform();
            EXPECT_THAT(dialogs.takeTexts(),
                        testing::ElementsAre(HasText("restore"), texts()[Msg::RestoreDone]));
            EXPECT_EQ(shown(), before);
            continue;
        }

        // With the disk sound, the organiser makes the command again where he is, and it is made once.
        directory.disk.stepsLeft.reset();
        if (!made)
            retry();
        EXPECT_EQ(afterAKill(), once);
        if (!savesWhatWasHeld) {
            EXPECT_EQ(shown(), once.tournament);
        }
        expectWindowsShowWhatIsFound();
        EXPECT_TRUE(keepsTheOtherPairing());
        if (GetParam() == Task::BackUp) {
            EXPECT_EQ(driveA.reopenListed(), once.tournament);
        }
    }
}

std::vector<Task> everyTask()
{
    std::vector<Task> tasks;
    for (size_t task = 0; task < taskNames.size(); ++task)
        tasks.push_back(static_cast<Task>(task));
    return tasks;
}

INSTANTIATE_TEST_SUITE_P(Task, FailingDisk, testing::ValuesIn(everyTask()),
                         [](const auto &info) { return taskNames.at(static_cast<size_t>(info.param)); });

using VanishingDirectory = FailingDisk;

TEST_P(VanishingDirectory, IsReportedAndFilledAgainByTheNextSave)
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

INSTANTIATE_TEST_SUITE_P(Task, VanishingDirectory,
                         testing::Values(Task::Enrolment, Task::LateTable, Task::Draw, Task::NewDraw,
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
            // With Auto Save off, the result stays in memory when its save fails.
            if (GetParam().command == Command::BackUpAfterResult)
                click("autoSave");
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
