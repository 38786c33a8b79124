/*
 * Damages stored tournaments and checks that opening them ends in a message or in a tournament
 * that works. DamagedFile makes random edits to one file at a time and then runs the commands that
 * read files; DamagedFiles changes chosen lines and expects an exact refusal, notice or
 * tournament. The last two tests put a damaged journal beside the partner tournament and on drive
 * A. They share one pattern: write the files, take a snapshot after the damage, open or act, and
 * compare what is on disk with the snapshot or with the expected tournament.
 */
#include "ui/tournament/tournament_commands.h"
#include "ui/window_test.h"

#include <QDir>
#include <QRandomGenerator>

namespace tornivo {

namespace {

// Makes one random edit: a cut at position, a removal of 1 to 11 bytes, an insertion or, in two
// cases of five, an intruder in place of a digit. At the very end a cut or a removal changes
// nothing, so the result can equal the input.
QByteArray damaged(QByteArray bytes, QRandomGenerator &random)
{
    const QByteArrayList intruders{"0",     "1",     "7", "9",  "99",   "999", "-",
                                   "32768", "1e308", ",", "\"", "\r\n", ".5",  "\xFF"};
    const QByteArray intruder = intruders[random.bounded(intruders.size())];
    const qsizetype position = random.bounded(bytes.size() + 1);
    switch (random.bounded(5)) {
    case 0: return bytes.left(position);
    case 1: return bytes.remove(position, random.bounded(1, 12));
    case 2: return bytes.insert(position, intruder);
    default: break;
    }
    // A value changed for another keeps the file's shape, and so reaches furthest into the program.
    const auto digit =
        std::find_if(bytes.cbegin() + position, bytes.cend(), [](uchar c) { return std::isdigit(c); });
    // For "12,7", position 1 and intruder 999 the 2 gives way and the result is 1999,7. With no
    // digit from position on, digit is the end and the intruder is appended.
    return bytes.replace(digit - bytes.cbegin(), 1, intruder);
}

/// The parameter is the file to damage.
class DamagedFile : public WindowTest, public testing::WithParamInterface<const char *> {
protected:
    DamagedFile()
    {
        // Answers the questions that random damage may raise, which no test can list beforehand:
        // Ok where Ok and Cancel are offered, No for the rest, and 1 where a text is asked for.
        dialogs.improviseAnswer = [](Buttons buttons) {
            return buttons == Buttons::OkCancel ? Answer::Ok : Answer::No;
        };
        dialogs.improviseInput = [] { return "1"; };
    }

    // One tournament of a double: nine players, three rounds played, and a partner code that must
    // name the other half. The pre-registration gives K417delt.pre something to hold, as the test
    // asserts that the file to damage is not empty.
    static Tournament half(const QString &code, const QString &partnerCode)
    {
        Tournament made = TournamentBuilder(9).rounds(3).play(3);
        made.code = code;
        made.partnerCode = partnerCode;
        made.settings.sanctioned = made.settings.ratingAdjusting = true;
        made.preRegistrations = {{"Expected", 1700, 0, "20001", 1}};
        return made;
    }

    /// Tournament 2 of a double, played out or with its last round drawn twice, and every file that goes with
    /// it.
    void putEveryFile(bool playedOut)
    {
        // Both halves name each other; this one goes straight to disk, while the other is opened
        // in the program and saved on closing.
        directory.put(half("M200", "K417"));
        Tournament second = half("K417", "M200");
        second.isTournament2 = true;
        open(second);
        choose(MenuItem::ViewTotalStandings);
        choose(MenuItem::PairPlayoff);
        type("4\n");
        directory.write("K417qual.dat", "\"Cut with 9 players performed after round 2 at 12:00\"\r\n");
        if (!playedOut) {
            // Takes back the last draw and draws twice, which leaves a round in progress. The
            // parameters with "old." in their names and KVRMATCH.DAT use this branch.
            tournament().drawnRounds.pop_back();
            for (int draws = 0; draws < 2; ++draws) {
                choose(MenuItem::Draw);
                click("draw");
            }
        }
        // Closing saves the tournament's files and leaves the desk free for the opening under
        // test.
        ASSERT_TRUE(closeEverything(desk()));
        driveA.write("KVRMATCH.DAT", "K417,3\r1,2,1,0\r2,0,2,0\r3,1,1,1\r");
    }

    void useEveryReader()
    {
        using enum MenuItem;
        for (const MenuItem item :
             {ViewStandings, ViewTotalStandings, ViewSanctionedReport, ViewPreRegistrations, PrintCertificate,
              PrintProgressReport, PrintProgramByPlayer, PrintSummary, SaveRankingFile, EnterPlayoffResults,
              ViewSummary, RestoreMatchProgram, ReadResults}) {
            // Damage can leave a tournament in which some commands do not apply, so disabled ones
            // are passed over.
            if (action(item)->isEnabled())
                choose(item);
        }
        if (isShown(WindowId::DisketteResults))
            click("read");
    }
};

TEST_P(DamagedFile, GivesAMessageOrATournamentThatWorks)
{
    const QString name = GetParam();
    // These files need a round in progress, the others a tournament that is played out.
    const bool needsRoundInProgress = name.contains("old.") || name == "KVRMATCH.DAT";
    putEveryFile(!needsRoundInProgress);
    const TestDirectory &place = name == "KVRMATCH.DAT" ? driveA : directory;
    const QByteArray whole = place.read(name);
    ASSERT_FALSE(whole.isEmpty());
    const auto original = directory.files();

    // A fixed seed makes each run damage the files alike, so a failure can be repeated.
    QRandomGenerator random(1);
    for (int attempt = 0; attempt < 25; ++attempt) {
        // An attempt that opened the tournament may also have saved it, so the files are written
        // back before the next.
        for (const auto &[file, contents] : original)
            directory.write(file, contents);
        place.write(name, damaged(whole, random));
        SCOPED_TRACE(place.read(name).toStdString());
        // Taken after the damage, as an opening that is refused must leave even the damaged file
        // as it was.
        const auto before = directory.files();

        // Drops texts from earlier steps, so the check below sees what this opening said.
        dialogs.takeTexts();
        mainWindow.show();
        bool stopped = false;
        const QMetaObject::Connection stopping =
            QObject::connect(&desk(), &Desk::quitRequested, [&] { stopped = true; });
        openTournament(desk(), "K417");
        // The lambda refers to stopped, which ends with this pass of the loop, so the connection
        // must not outlive it.
        QObject::disconnect(stopping);
        if (!desk().session()) {
            // A refusal has to say something, write nothing and leave the program running.
            EXPECT_THAT(dialogs.takeTexts(), testing::Not(IsEmpty()));
            EXPECT_EQ(directory.files(), before);
            // As its own files do, a damaged file of tournament 1 sends the organiser back to the list.
            EXPECT_FALSE(stopped);
            // Reads as an implication: for a file of M200 the selection window must be showing;
            // for other files nothing is asked.
            EXPECT_TRUE(!name.startsWith("M200") || isShown(WindowId::Selection));
            continue;
        }
        ASSERT_NO_THROW(useEveryReader());
        ASSERT_TRUE(closeEverything(desk()));
        EXPECT_TRUE(directory.reopen());
        // Files that are read but not written by these steps must come through byte for byte,
        // damage included.
        for (const char *onlyRead : {"K417delt.pre", "K417qual.dat", "M200fast.dat", "M200slut.dat"})
            EXPECT_EQ(directory.read(onlyRead), before.at(onlyRead));
    }
}

INSTANTIATE_TEST_SUITE_P(File, DamagedFile,
                         testing::Values("K417rund.dat", "K417fast.dat", "K417delt.dat", "K417delt.pre",
                                         "K417kamp.dat", "K417skem.dat", "K417kold.dat", "K417bold.dat",
                                         "K417qual.dat", "K417elim.dat", "K417slut.dat", "K417dtot.dat",
                                         "M200rund.dat", "M200fast.dat", "M200delt.dat", "M200skem.dat",
                                         "M200slut.dat", "KVRMATCH.DAT"),
                         [](const auto &info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so K417rund.dat becomes K417rund_dat.
                             return QString(info.param).replace('.', '_').toStdString();
                         });

/// One line of a stored file put in the place of what the program wrote there.
struct LineChange {
    const char *file;
    int line;         ///< From 1; one past the last adds a line.
    const char *text; ///< Null to end the file before the line.
};

/// Damaged files, and what opening them must come to.
struct Damage {
    // Also becomes the test's name, so it holds no blanks or punctuation.
    const char *name;
    int players; ///< In the stored tournament. With 9 its round 1 is played and round 2 drawn.
    // Applied in order, so a later change to the same file counts lines as the earlier one left
    // them.
    std::vector<LineChange> changes;
    // If set, notice and asTheFilesHoldIt are not looked at.
    std::optional<Msg> refusal; ///< The one message of an open that writes nothing.
    // Without it an open that succeeds must say nothing.
    std::optional<Msg> notice;  ///< Said by an open that goes on.
    /// Makes the stored tournament what the damaged files hold; none if they hold all of it.
    std::function<void(Tournament &)> asTheFilesHoldIt = nullptr;
    /// With a value, the save of round 2's draw was cut short after its journal, and the refusal names these
    /// files.
    const char *pendingJournalFiles = nullptr;
};

const char *const journal = ".K417.journal";

/// A disk on which every save is cut short after its journal, as a program killed there leaves it.
class DiskThatCannotRename : public Disk {
public:
    // Fails for each file, after the journal and the staged files have been written, and so leaves
    // them lying there.
    WriteResult rename(const QString & /*from*/, const QString &to) override
    {
        return FileError::fromErrno(to, EIO);
    }
    void syncDirectory(const QString & /*path*/) override {}
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

QByteArray withLineChanged(const QByteArray &bytes, const LineChange &change)
{
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast(); // Behind the last line break.
    if (!change.text)
        lines.resize(change.line - 1);
    else if (change.line > lines.size())
        lines << QByteArray(change.text) + '\r';
    else
        lines[change.line - 1] = QByteArray(change.text) + '\r';
    return lines.join('\n') + '\n';
}

class DamagedFiles : public WindowTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, OpenKeepingAllThatTheyHoldOrRefuseWithoutAWrite)
{
    const Damage &damage = GetParam();
    Tournament stored = TournamentBuilder(damage.players).rounds(3);
    // Nine players fill four tables in round 2 and leave player 9 over.
    if (damage.players == 9)
        stored = TournamentBuilder(9).rounds(3).play(1).round({{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {9});
    if (damage.pendingJournalFiles) {
        // The disk first holds round 1 alone. The session then saves round 2's draw, and the
        // renames fail; the save still counts as made, as the journal stands for it.
        directory.put(TournamentBuilder(9).rounds(3).play(1));
        DiskThatCannotRename disk;
        ScriptedPrompter prompter;
        Session session(stored, {directory.path(), "K417", disk}, texts(), prompter, testTime);
        EXPECT_EQ(session.settle(session.save()), ChangeOutcome::Made);
    } else {
        directory.put(stored);
    }
    for (const LineChange &change : damage.changes)
        directory.write(change.file, withLineChanged(directory.read(change.file), change));
    const auto before = directory.everyFile();

    openTournament(desk(), "K417");
    if (damage.refusal) {
        EXPECT_EQ(desk().session(), nullptr);
        QString refusal = texts()[*damage.refusal];
        if (damage.pendingJournalFiles)
            refusal = refusal.arg("K417", directory.path(journal),
                                  texts()[Msg::SaveConcernsFiles].arg(damage.pendingJournalFiles));
        EXPECT_THAT(dialogs.takeTexts(), ElementsAre(refusal));
        auto after = directory.everyFile();
        after.erase("kvrdir"); // It remembers the data directory, and is no file of the tournament.
        EXPECT_EQ(after, before);
        return;
    }
    ASSERT_NE(desk().session(), nullptr);
    const QStringList told = dialogs.takeTexts();
    if (damage.notice)
        EXPECT_THAT(told, ElementsAre(HasText(texts()[*damage.notice])));
    else
        EXPECT_THAT(told, IsEmpty());
    if (damage.asTheFilesHoldIt)
        damage.asTheFilesHoldIt(stored);
    EXPECT_EQ(tournament(), stored);
    ASSERT_TRUE(closeEverything(desk()));
    // The tournament must survive a save and another read unchanged, not just the first opening.
    EXPECT_EQ(directory.reopen(), stored);
}

const char *const settings = "K417fast.dat";
const char *const roundState = "K417rund.dat";
const char *const matchProgram = "K417kamp.dat";
const char *const schedule = "K417skem.dat";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    testing::Values(
        Damage{"NameWithoutItsClosingQuote", 9, {{settings, 1, "\"Spring Open"}}, Msg::SetupNotFound},
        Damage{"ControlCharacterInTheName", 9, {{settings, 1, "\"Spring\x01Open\""}}, Msg::SetupNotFound},
        Damage{"WordForMaxDuels", 9, {{settings, 5, "three"}}, Msg::SetupNotFound},
        Damage{"WordForDuelDrawPoints", 9, {{settings, 7, "half"}}, Msg::SetupNotFound},
        Damage{"WordForByePoints", 9, {{settings, 9, "x"}}, Msg::SetupNotFound},
        Damage{"WordForRatingAdjusting", 9, {{settings, 12, "yes"}}, Msg::SetupNotFound},
        Damage{"WordForMatchWinPoints", 9, {{settings, 17, "win"}}, Msg::SetupNotFound},
        Damage{"TwoValuesOnTheLineOfMaxDuels", 9, {{settings, 5, "3,1"}}, Msg::SetupNotFound},
        Damage{"TwoValuesOnTheLineOfTbMatchWinPoints", 9, {{settings, 34, "3,1"}}, Msg::SetupNotFound},
        Damage{"TwoValuesOnTheLastLine", 9, {{settings, 35, "1,0"}}, Msg::SetupNotFound},
        Damage{"SettingsEndingAfterLine29",
               9,
               {{settings, 30, nullptr}},
               std::nullopt,
               std::nullopt,
               [](Tournament &t) {
                   // The file ends before the tiebreaker settings, so a default-constructed
                   // TournamentSettings supplies what the opened tournament must have there.
                   const TournamentSettings startUp;
                   t.settings.tiebreakerMethod = startUp.tiebreakerMethod;
                   t.settings.tbDuelWinPoints = startUp.tbDuelWinPoints;
                   t.settings.tbDuelDrawPoints = startUp.tbDuelDrawPoints;
                   t.settings.matchWinVariant = startUp.matchWinVariant;
                   t.settings.tbMatchWinPoints = startUp.tbMatchWinPoints;
                   t.settings.tbMatchDrawPoints = startUp.tbMatchDrawPoints;
               }},
        Damage{"WordForTheCutRound", 9, {{roundState, 7, "none"}}, Msg::UnknownTournamentCode},
        Damage{"TwoValuesOnTheLineOfThePartnerCode",
               9,
               {{roundState, 4, "\"K417\",0"}},
               Msg::UnknownTournamentCode},
        Damage{"TwoValuesOnTheLineOfTheRole", 9, {{roundState, 5, "0,1"}}, Msg::UnknownTournamentCode},
        Damage{"TwoValuesOnTheLineOfResultsRound", 9, {{roundState, 6, "2,0"}}, Msg::UnknownTournamentCode},
        Damage{"TwoValuesOnTheLastRoundStateLine", 9, {{roundState, 9, "0,1"}}, Msg::UnknownTournamentCode},
        Damage{"Round2WithoutTable1", 9, {{matchProgram, 1, "1,0,0,0,0,0,0,0"}}, Msg::MatchFileUnreadable},
        Damage{"Round2WithoutTable1AndNoRoundInTheRoundState",
               9,
               {{matchProgram, 1, "1,0,0,0,0,0,0,0"}, {roundState, 1, "0"}, {roundState, 2, "0"}},
               Msg::MatchFileUnreadable},
        Damage{"PlayedMatchAtTable0", 9, {{matchProgram, 19, "0,4,0,0,0,0,0,0"}}, Msg::MatchFileUnreadable},
        Damage{"PlayerInUndrawnRound", 9, {{matchProgram, 20, "4,7,5,0,0,0,0,0"}}, Msg::MatchFileUnreadable},
        Damage{"ResultInUndrawnRound", 9, {{matchProgram, 22, "1,0,0,0,0,0,0,2"}}, Msg::MatchFileUnreadable},
        Damage{"NineValuesOnALineOfTheMatchProgram",
               9,
               {{matchProgram, 23, "1,0,0,0,0,0,0,0,0"}},
               Msg::MatchFileUnreadable},
        Damage{"NineValuesOnTheFirstLineOfTheSchedule",
               9,
               {{schedule, 1, "8,0,0,0,0,0,0,0,0"}},
               Msg::ScheduleFileUnreadable},
        Damage{"NineValuesOnTheLastLineOfTheSchedule",
               9,
               {{schedule, 18, "3,3,0,0,0,0,0,0,0"}},
               Msg::ScheduleFileUnreadable},
        Damage{"NameInUtf8AndMemberNumberInWindows1252",
               9,
               {{"K417delt.dat", 1, "1,\"S\xC3\xB8ren \xC3\x86r\xC3\xB8\",0,0,0,\"\xD8\xC6-1\",0"}},
               std::nullopt,
               std::nullopt,
               [](Tournament &t) {
                   // The name's bytes are UTF-8, while D8 C6 in the member number is not valid
                   // UTF-8 and reads as ØÆ in Windows-1252; the encoding is thus settled for each
                   // field and not for the whole line.
                   t.players[0].name = "Søren Ærø";
                   t.players[0].memberNumber = "ØÆ-1";
               }},
        Damage{"ExactlyTheCapacityOfPlayers", 998, {}},
        Damage{"OnePlayerMoreThanTheCapacity",
               998,
               {{"K417delt.dat", 999, R"(999,"Player 999",1600,0,0,"10999",0)"}},
               std::nullopt,
               Msg::MaxPlayersReached},
        Damage{.name = "PendingJournalWithTheFlagOfAStagedFileFlipped",
               .players = 9,
               .changes = {{journal, 2, R"("K417kamp.dat",0)"}},
               .refusal = Msg::LastSaveUnfinished,
               .pendingJournalFiles = "K417kamp.dat, K417rund.dat, K417skem.dat"},
        Damage{.name = "PendingJournalWithARemovalAdded",
               .players = 9,
               .changes = {{journal, 5, R"("K417kold.dat",0)"}},
               .refusal = Msg::LastSaveUnfinished,
               .pendingJournalFiles = "K417kamp.dat, K417kold.dat, K417rund.dat, K417skem.dat"},
        Damage{.name = "PendingJournalCutAtALineEndBesideFilesStagedForIt",
               .players = 9,
               .changes = {{journal, 2, nullptr}},
               .refusal = Msg::LastSaveUnfinished,
               .pendingJournalFiles = "K417kamp.dat, K417rund.dat, K417skem.dat"}),
    [](const auto &info) { return std::string(info.param.name); });

using DamagedJournalOfTournament1 = WindowTest;

TEST_F(DamagedJournalOfTournament1, KeepsTournament2UnopenedAndUntouchedUntilItIsDeleted)
{
    Tournament first = TournamentBuilder(4).rounds(2).play(2);
    first.partnerCode = "M200";
    directory.put(first);
    directory.put({.code = "M200", .partnerCode = "K417", .isTournament2 = true, .settings = first.settings});
    // Tournament 2's own save was cut short after its journal: two files staged, and the journal.
    directory.disk.stepsLeft = 3;
    ASSERT_TRUE(directory.store("M200")
                    .commit({{"M200delt.pre", "\"Late Comer\",1800,0,\"555\",2\r\n"},
                             {"M200qual.dat", "\"Cut\"\r\n"}})
                    .stands());
    // Lifts the limit, so that what follows is stopped by the journal and not by the disk.
    directory.disk.stepsLeft.reset();
    directory.write(journal, "\"K417kamp.dat\",0\r\n");
    const auto before = directory.everyFile();

    // With no session, changing the language ends in showSelection(), which lists the files just
    // written.
    choose(MenuItem::English);
    const QStringList listed = control<LineList>("tournaments")->lines();
    const auto second = static_cast<int>(
        std::ranges::find_if(listed, [](const QString &line) { return line.startsWith("M200"); })
        - listed.begin());
    ASSERT_LT(second, listed.size());
    doubleClickRow("tournaments", second);
    EXPECT_EQ(desk().session(), nullptr);
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(texts()[Msg::LastSaveUnfinished].arg(
                                         "K417", QDir::toNativeSeparators(directory.path(journal)),
                                         texts()[Msg::SaveConcernsFiles].arg("K417kamp.dat"))));
    EXPECT_EQ(directory.everyFile(), before);

    // As the message tells, deleting the journal abandons tournament 1's last change alone.
    ASSERT_TRUE(QFile::remove(directory.path(journal)));
    doubleClickRow("tournaments", second);
    ASSERT_NE(desk().session(), nullptr);
    EXPECT_EQ(tournament().code, "M200");
    // Tournament 2's interrupted save is completed by this opening: the staged pre-registration
    // and the cut's file are both there.
    EXPECT_EQ(tournament().preRegistrations.size(), 1U);
    EXPECT_EQ(directory.read("M200qual.dat"), "\"Cut\"\r\n");
}

using DamagedJournalOnDriveA = WindowTest;

TEST_F(DamagedJournalOnDriveA, IsToldAtEveryBackUpAndLeftAsItIs)
{
    driveA.put(TournamentBuilder(4));
    driveA.write(journal, "\"K417kamp.dat\",0\r\n");
    const auto onTheDrive = driveA.everyFile();
    // Differs from the tournament on the drive by a played round, so a back-up that went through
    // would change the files.
    open(TournamentBuilder(4).play(1));
    // One Ok for the question that each of the two back-ups asks.
    dialogs.answers = {Answer::Ok, Answer::Ok};
    choose(MenuItem::BackUp);
    choose(MenuItem::BackUp);

    EXPECT_EQ(driveA.everyFile(), onTheDrive);
    const QString question = texts()[Msg::InsertBackupDiskette];
    const QString damage =
        texts()[Msg::LastSaveUnfinished].arg("K417", QDir::toNativeSeparators(driveA.path(journal)),
                                             texts()[Msg::SaveConcernsFiles].arg("K417kamp.dat"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(question, damage, question, damage));
}

} // namespace

} // namespace tornivo
