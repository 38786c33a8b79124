/*
 * Exercises commit and recover of a TournamentStore by refusing disk steps after a chosen number
 * and by editing the journal that is left behind. A commit stages the new contents under hidden
 * names, writes its journal, and then renames and removes. Once the journal is there the changes
 * stand, and recover or the next commit carries them through. Most tests start from the same small
 * directory and compare the files with what it held before or should hold after.
 */
#include "store/data_directory.h"
#include "store/round_state_file.h"
#include "support/session_test.h"

#include <QDir>

#include <csignal>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>

namespace tornivo {

namespace {

using Files = std::map<QString, QByteArray>;

// K417kold.dat is only here and K417skem.dat only in the files after, so one list of changes
// covers replacing, creating and removing a file.
const Files before{
    {"K417delt.dat", "old players"}, {"K417kamp.dat", "old program"}, {"K417kold.dat", "back-up"}};
const Files after{
    {"K417delt.dat", "new players"}, {"K417kamp.dat", "new program"}, {"K417skem.dat", "schedule"}};
// The order counts: tests take the front as a file that is written and the back as the removal,
// and the edits to the journal rely on the removal being its last entry.
const FileChanges changes{{"K417delt.dat", "new players"},
                          {"K417kamp.dat", "new program"},
                          {"K417skem.dat", "schedule"},
                          {"K417kold.dat", std::nullopt}};

void put(const TestDirectory &directory, const Files &files)
{
    for (const auto &[name, contents] : files)
        directory.write(name, contents);
}

TEST(Commit, StoppedAtAnyStepGivesAllTheChangesOrNone)
{
    // Gathers the directory as recovery leaves it after each cut. The comparison at the end needs
    // both states to turn up, so a commit that could only ever be undone, or only ever be
    // finished, would fail as well.
    std::set<Files> outcomes;
    // Each turn allows one step more than the last, until a commit gets through without being
    // stopped.
    for (int steps = 0;; ++steps) {
        TestDirectory directory;
        put(directory, before);
        // Left by a commit that failed: the journal that removes the file is finished all the same.
        directory.write(".K417-K417kold.dat.new", "left by a commit that failed");
        directory.disk.stepsLeft = steps;
        if (directory.store().commit(changes))
            break;
        directory.disk.stepsLeft.reset();
        ASSERT_TRUE(directory.store().recover());
        outcomes.insert(directory.files());

        // The same commit must reach the same end whether recovery left the old files or the new
        // ones.
        ASSERT_TRUE(directory.store().commit(changes));
        EXPECT_EQ(directory.files(), after);
        // Neither a staged file nor a journal may remain. They begin with a dot, so files() does
        // not list them and they have to be looked for separately.
        EXPECT_THAT(QDir(directory.path()).entryList({".*"}, QDir::Files | QDir::Hidden), IsEmpty());
    }
    EXPECT_EQ(outcomes, (std::set{before, after}));
}

const QString journal = ".K417.journal";

/// Leaves the changes committed up to their journal, as a program killed there leaves them.
void cutShortAfterJournal(TestDirectory &directory, const FileChanges &changes)
{
    // Each new file is staged in a step, and the journal is written in one more.
    const auto staged =
        std::ranges::count_if(changes, [](const FileChange &c) { return c.contents.has_value(); });
    // For the usual changes this is 3 + 1 = 4: three files are staged, the journal is written, and
    // the fifth step, the first that would touch a proper file, is refused.
    directory.disk.stepsLeft = static_cast<int>(staged) + 1;
    EXPECT_TRUE(directory.store().commit(changes).stands());
    directory.disk.stepsLeft.reset();
    ASSERT_TRUE(directory.exists(journal));
}

// A journal is pending and the disk refuses every step, so the second commit can do nothing
// itself. It stands only if the pending journal already brings about what it asks: the same
// changes, or the removal that is among them. Other contents for K417kamp.dat do not stand, nor
// does the removal of K417delt.dat, which the journal replaces.
TEST(Commit, StandsWhenTheJournalBeforeItCannotBeFinishedAndWillMakeItsChanges)
{
    const FileChange otherProgram{"K417kamp.dat", "other program"};
    const FileChange playersRemoved{"K417delt.dat", std::nullopt};
    for (const auto &[committed, stands] : {std::pair{changes, true},
                                            {{changes.back()}, true},
                                            {{otherProgram}, false},
                                            {{playersRemoved}, false}}) {
        TestDirectory directory;
        put(directory, before);
        cutShortAfterJournal(directory, changes);
        directory.disk.stepsLeft = 0;
        const WriteResult result = directory.store().commit(committed);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.stands(), stands) << committed.front().name;
    }
}

TEST(Journal, FilesAreReadAsItWillLeaveThem)
{
    TestDirectory directory;
    put(directory, before);
    cutShortAfterJournal(directory, changes);
    // The directory still has its old files, so the store must answer from the journal:
    // K417kold.dat is on the disk but counts as gone, and K417skem.dat is only staged but counts
    // as there.
    const TournamentStore store = directory.store();
    for (const FileKind kind :
         {FileKind::Players, FileKind::MatchProgram, FileKind::Schedule, FileKind::PreviousMatchProgram}) {
        const QString name = store.fileName(kind);
        const bool remains = after.contains(name);
        EXPECT_EQ(store.exists(kind), remains) << name;
        EXPECT_EQ(store.read(kind).ifRead(), remains ? std::optional(after.at(name)) : std::nullopt) << name;
    }
}

/// A pending journal changed from what the commit wrote.
struct JournalDamage {
    const char *name;
    QByteArray written;     ///< In the journal that the commit wrote.
    QByteArray damaged;     ///< In its place.
    bool keepsCheck = true; ///< Without it, the journal is one of the earlier version, which has none.
    bool renamesDone =
        false; ///< The commit was cut short after it had renamed every file, so none is staged.
    /// Those that the damaged journal must be told to concern.
    QStringList concerns = {"K417delt.dat", "K417kamp.dat", "K417skem.dat", "K417kold.dat"};
};

void PrintTo(const JournalDamage &damage, std::ostream *out)
{
    *out << damage.name;
}

/// The pending journal as its commit wrote it, or as the earlier version would have, without its check.
QByteArray writtenJournal(const TestDirectory &directory, bool withCheck)
{
    const QByteArray written = directory.read(journal);
    // The check is the last line. Dropping the final \r\n first makes lastIndexOf find the line
    // break before the check, and + 1 keeps that break: of "a\r\nb\r\ncheck\r\n", "a\r\nb\r\n" is
    // left.
    return withCheck ? written : written.first(written.chopped(2).lastIndexOf('\n') + 1);
}

TEST(Journal, AsACommitWritesItIsFinished)
{
    for (const bool withCheck : {true, false}) {
        TestDirectory directory;
        put(directory, before);
        // The file in another case is removed after its proper spelling is replaced.
        directory.write("k417RUND.DAT", "old state");
        // Of these, the save below removes kvrwork and K417elim.dat and replaces M200fast.dat.
        put(directory, {{"kvrwork", "restore"}, {"K417elim.dat", "bracket"}, {"M200fast.dat", "partner"}});
        // A half of a double tournament changes its partner's settings, and a save the files that the whole
        // directory has one of.
        const QByteArray doubleState = RoundState{.partnerCode = "M200"}.bytes();
        FileChanges saved = changes;
        // The round state saved here names M200 as the partner. Without a check, that is what
        // tells the change to M200fast.dat from one to the settings of a tournament that is no
        // partner, which is refused.
        saved.insert(saved.end(), {{"K417rund.dat", doubleState},
                                   {"M200fast.dat", "partner's new settings"},
                                   {"kvrsepo.dat", "seeding"},
                                   {"RKVRK417.dat", "ranking"},
                                   {"kvrwork", std::nullopt},
                                   {"K417elim.dat", std::nullopt}});
        cutShortAfterJournal(directory, saved);
        directory.write(journal, writtenJournal(directory, withCheck));
        EXPECT_FALSE(directory.store().damagedJournal());

        ASSERT_TRUE(directory.store().recover()) << withCheck;
        Files expected = after;
        expected.merge(Files{{"K417rund.dat", doubleState},
                             {"M200fast.dat", "partner's new settings"},
                             {"kvrsepo.dat", "seeding"},
                             {"RKVRK417.dat", "ranking"}});
        // Hidden files are compared too, so the journal and the staged files must be gone, and so
        // must k417RUND.DAT.
        EXPECT_EQ(directory.everyFile(), expected);
    }
}

class DamagedJournal : public testing::TestWithParam<JournalDamage> {};

TEST_P(DamagedJournal, IsNotFinishedAndChangesNothing)
{
    const JournalDamage &damage = GetParam();
    TestDirectory directory;
    put(directory, before);
    // Gives the journal that names K416kold.dat for removal a real file that must be spared.
    const Files another{{"K416kold.dat", "another tournament's back-up"}};
    put(directory, another);
    cutShortAfterJournal(directory, changes);
    if (damage.renamesDone) {
        const QByteArray journalLeft = directory.read(journal);
        // Three renames and a removal, and the journal stays.
        directory.disk.stepsLeft = 4;
        EXPECT_FALSE(directory.store().recover());
        directory.disk.stepsLeft.reset();
        // The edit below has to start from the journal as the commit wrote it, and not from one
        // that recovery has altered.
        ASSERT_EQ(directory.read(journal), journalLeft);
        Files renamed = after;
        renamed.merge(Files(another));
        ASSERT_EQ(directory.files(), renamed);
    }
    const QByteArray written = writtenJournal(directory, damage.keepsCheck);
    // If the text were not found, the replacement would do nothing and the test would try an
    // undamaged journal.
    ASSERT_TRUE(written.contains(damage.written));
    directory.write(journal, QByteArray(written).replace(damage.written, damage.damaged));
    const auto left = directory.everyFile();

    // The second turn shows that a refused journal is refused again: the first attempt may neither
    // drop it nor finish a part of it. The comparison takes in hidden files, so the journal and
    // the staged files must stay as well.
    for (int open = 0; open < 2; ++open) {
        const WriteResult recovered = directory.store().recover();
        ASSERT_FALSE(recovered);
        EXPECT_EQ(recovered.error().kind, FileError::Kind::Malformed);
        EXPECT_EQ(directory.everyFile(), left);
    }
    const std::optional<TournamentStore::DamagedJournal> damaged = directory.store().damagedJournal();
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->path, directory.path(journal));
    // More names may be listed, as an edit can add some of its own. K417skem.dat is expected even
    // where its line has been cut away, since its staged file still lies there.
    EXPECT_THAT(damaged->files, testing::IsSupersetOf(damage.concerns));
}

// An entry is a quoted name and a flag: 1 for a file that is staged, 0 for one that is removed.
const QByteArray programStaged = R"("K417kamp.dat",1)";
// This is the last entry before the check. Lines added after it are therefore still entries, while
// a bare 0 added after it lands at the front of the check and changes that.
const QByteArray backUpRemoved = "\"K417kold.dat\",0\r\n";

// Where the check is kept, the edit no longer agrees with it. Where it is dropped, the journal has
// to be refused by its entries and the files beside it: a staged file marked as removed, a name in
// the wrong case, a flag in an odd spelling, or a change that no save of K417 makes.
INSTANTIATE_TEST_SUITE_P(
    Journal, DamagedJournal,
    testing::Values(
        JournalDamage{"FlagOfAStagedFileFlipped", programStaged, R"("K417kamp.dat",0)"},
        JournalDamage{"FlagOfAStagedFileFlippedWithoutCheck", programStaged, R"("K417kamp.dat",0)", false},
        JournalDamage{"NameOfAStagedFileInAnotherCase", programStaged, R"("K417kAmp.dat",1)", false},
        JournalDamage{"FlagOfARemovalFlipped", backUpRemoved, "\"K417kold.dat\",1\r\n"},
        JournalDamage{"FlagWrittenMinusZero", backUpRemoved, "\"K417kold.dat\",-0\r\n"},
        JournalDamage{"FlagWrittenMinusZeroWithoutCheck", backUpRemoved, "\"K417kold.dat\",-0\r\n", false},
        JournalDamage{"FlagWrittenWithBlanks", backUpRemoved, "\"K417kold.dat\", 0 \r\n", false},
        JournalDamage{"RemovalAdded", backUpRemoved, backUpRemoved + "\"K417elim.dat\",0\r\n"},
        JournalDamage{"RemovalOfTheRoundStateAdded", backUpRemoved, backUpRemoved + "\"K417rund.dat\",0\r\n",
                      false},
        JournalDamage{"RemovalOfTheSettingsInAnotherCaseAdded", backUpRemoved,
                      backUpRemoved + "\"k417FAST.DAT\",0\r\n", false},
        JournalDamage{"EntryWithAnEmptyName", backUpRemoved, backUpRemoved + "\"\",0\r\n", false},
        JournalDamage{"EntryNamedDot", backUpRemoved, backUpRemoved + "\".\",0\r\n", false},
        JournalDamage{"CheckChanged", backUpRemoved, backUpRemoved + "0"},
        // Without its check, a journal is finished only if a save of the tournament could have written it.
        JournalDamage{.name = "FlagOfARenamedFileFlippedWithoutCheck",
                      .written = programStaged,
                      .damaged = R"("K417kamp.dat",0)",
                      .keepsCheck = false,
                      .renamesDone = true},
        JournalDamage{.name = "RemovalOfAnotherTournamentsFileWithoutCheck",
                      .written = backUpRemoved,
                      .damaged = "\"K416kold.dat\",0\r\n",
                      .keepsCheck = false,
                      .concerns = {"K417delt.dat", "K417kamp.dat", "K417skem.dat", "K416kold.dat"}},
        JournalDamage{.name = "SettingsOfATournamentThatIsNoPartnerWithoutCheck",
                      .written = backUpRemoved,
                      .damaged = backUpRemoved + "\"K416fast.dat\",1\r\n",
                      .keepsCheck = false},
        JournalDamage{.name = "CutAtALineEndBesideAStagedFileThatItDoesNotName",
                      .written = "\"K417skem.dat\",1\r\n" + backUpRemoved,
                      .damaged = "",
                      .keepsCheck = false,
                      .concerns = {"K417delt.dat", "K417kamp.dat", "K417skem.dat"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Commit, ALockedFileStopsItAll)
{
    TestDirectory directory;
    put(directory, before);
    QFile held(directory.path("K417kamp.dat"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // The lock belongs to this opening of the file, so it also stands against the store's own
    // opening in the same process. It lasts until held is closed at the end of the test.
    ASSERT_EQ(flock(held.handle(), LOCK_EX), 0);

    const WriteResult result = directory.store().commit(changes);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error().description, HasText("K417kamp.dat: Permission denied"));
    EXPECT_TRUE(directory.store().read(FileKind::MatchProgram).error().isLocked());
    // K417delt.dat comes before the locked file in the changes, and it too must still have its old
    // contents.
    EXPECT_EQ(directory.files(), before);
}

TEST(Commit, AWriteThatTheSystemCutsShortIsNoSuccess)
{
    TestDirectory directory;
    put(directory, before);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // "new players" has 11 bytes, so only its first 4 fit.
    const rlimit tiny{4, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const WriteResult result = directory.store().commit({changes.front()});
    // The limit and the handler are put back before the assertions, because a failing ASSERT
    // leaves the function at once and the tests after it would run under the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    ASSERT_FALSE(result);
    EXPECT_THAT(result.error().description, HasText("/K417delt.dat: File too large"));
    EXPECT_EQ(directory.files(), before);
}

TEST(Commit, FindsAFileInAnyCaseAndWritesItsProperName)
{
    TestDirectory directory;
    directory.write("k417FAST.DAT", "\"Old\"");
    directory.write("K417fast.bak", "");
    const DirectoryListing listing = listTournaments(directory.path());
    ASSERT_EQ(listing.tournaments.size(), 2U);
    EXPECT_EQ(listing.tournaments[1].code + listing.tournaments[1].name, "K417Old");

    // Where names differ by case, writing only the proper name would leave both spellings side by
    // side, so the old one has to go.
    ASSERT_TRUE(directory.store().commit({{"K417fast.dat", "\"New\""}}));
    EXPECT_EQ(directory.files(), (Files{{"K417fast.bak", ""}, {"K417fast.dat", "\"New\""}}));
}

} // namespace

} // namespace tornivo
