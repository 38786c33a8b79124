#include "store/data_directory.h"

#include "store/round_state_file.h"
#include "store/settings_file.h"
#include "support/session_test.h"

namespace tornivo {

namespace {

/// Where a save that creates K417 was cut short, and what then became of its journal.
struct Leftover {
    const char *name;
    int steps;           ///< That succeed: two files staged, the journal, the two renames.
    bool damagesJournal; ///< One bit of it flipped.
    QStringList listed;  ///< As the selection window shows the folder.
    bool isCodeFree;
};

TEST(Listing, ShowsATournamentThatAStandingSaveWillCreateAndNoOther)
{
    const Tournament created =
        TournamentBuilder(0).with([](Tournament &t) { t.settings.tournamentName = "Cup"; });
    const Leftover cases[] = {
        {"StagedBeforeTheJournal", 2, false, {}, true},
        {"PastTheJournal", 3, false, {"K417 Cup"}, false},
        {"PastTheJournalDamagedSince", 3, true, {}, false},
        // Found by its name as its file stands; opening it tells what is wrong with the journal.
        {"RenamedBesideADamagedJournal", 5, true, {"K417 Cup"}, false},
    };
    for (const Leftover &leftover : cases) {
        SCOPED_TRACE(leftover.name);
        TestDirectory directory;
        const TournamentStore store = directory.store();
        directory.disk.stepsLeft = leftover.steps;
        std::ignore =
            store.commit({store.replacement(FileKind::RoundState, RoundState::of(created).bytes()),
                          store.replacement(FileKind::Settings, SettingsFile::of(created).bytes())});
        directory.disk.stepsLeft.reset();
        if (leftover.damagesJournal) {
            QByteArray journal = directory.read(".K417.journal");
            ASSERT_FALSE(journal.isEmpty());
            journal[journal.indexOf(",1\r\n") + 1] = '0';
            directory.write(".K417.journal", journal);
        }

        const DirectoryListing listing = listTournaments(directory.path());
        QStringList listed;
        for (const TournamentEntry &entry : listing.tournaments)
            listed << entry.code + ' ' + entry.name;
        EXPECT_EQ(listed, leftover.listed);
        // Else the window would say that the folder holds no files, and refuse to open what it lists.
        EXPECT_EQ(listing.hasFiles, !listed.empty());
        EXPECT_EQ(freeCodes(directory.path()).contains("K417"), leftover.isCodeFree);
    }
}

} // namespace

} // namespace tornivo
