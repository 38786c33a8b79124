#include "store/data_directory.h"
#include "support/session_test.h"

#include <QDir>

#include <csignal>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>

namespace tornivo {

namespace {

using Files = std::map<QString, QByteArray>;

const Files before{
    {"K417delt.dat", "old players"}, {"K417kamp.dat", "old program"}, {"K417kold.dat", "back-up"}};
const Files after{
    {"K417delt.dat", "new players"}, {"K417kamp.dat", "new program"}, {"K417skem.dat", "schedule"}};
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
    std::set<Files> outcomes;
    for (int steps = 0;; ++steps) {
        TestDirectory directory;
        put(directory, before);
        directory.disk.stepsLeft = steps;
        if (directory.store().commit(changes))
            break;
        directory.disk.stepsLeft.reset();
        ASSERT_TRUE(directory.store().recover());
        outcomes.insert(directory.files());

        ASSERT_TRUE(directory.store().commit(changes));
        EXPECT_EQ(directory.files(), after);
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
    directory.disk.stepsLeft = static_cast<int>(staged) + 1;
    EXPECT_TRUE(directory.store().commit(changes).stands());
    directory.disk.stepsLeft.reset();
    ASSERT_TRUE(directory.exists(journal));
}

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
    const TournamentStore store = directory.store();
    for (const FileKind kind :
         {FileKind::Players, FileKind::MatchProgram, FileKind::Schedule, FileKind::PreviousMatchProgram}) {
        const QString name = store.fileName(kind);
        const bool remains = after.contains(name);
        EXPECT_EQ(store.exists(kind), remains) << name;
        EXPECT_EQ(store.read(kind).ifRead(), remains ? std::optional(after.at(name)) : std::nullopt) << name;
    }
}

TEST(Commit, ALockedFileStopsItAll)
{
    TestDirectory directory;
    put(directory, before);
    QFile held(directory.path("K417kamp.dat"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(held.handle(), LOCK_EX), 0);

    const WriteResult result = directory.store().commit(changes);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error().description, HasText("K417kamp.dat: Permission denied"));
    EXPECT_TRUE(directory.store().read(FileKind::MatchProgram).error().isLocked());
    EXPECT_EQ(directory.files(), before);
}

TEST(Commit, AWriteThatTheSystemCutsShortIsNoSuccess)
{
    TestDirectory directory;
    put(directory, before);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const WriteResult result = directory.store().commit({changes.front()});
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

    ASSERT_TRUE(directory.store().commit({{"K417fast.dat", "\"New\""}}));
    EXPECT_EQ(directory.files(), (Files{{"K417fast.bak", ""}, {"K417fast.dat", "\"New\""}}));
}

} // namespace

} // namespace tornivo
