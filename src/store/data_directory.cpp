/*
 * Finds the tournaments in a data directory, works out which codes are free, and keeps the
 * location of that directory in a small file under the home directory. A save that was cut short
 * may have left a tournament with a journal but no settings file. pendingTournaments finds these,
 * so that they are listed, can be opened through pendingCreation, and keep their codes from being
 * given out again.
 */
#include "store/data_directory.h"

#include "store/record_writer.h"
#include "store/round_state_file.h"
#include "store/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tornivo {

namespace {

constexpr auto pointerFileName = "kvrdir";

/// A tournament whose settings file is not there yet.
struct PendingTournament {
    QString code;
    TournamentStore save; ///< Whose journal will put the settings file in place.
    QByteArray settingsFile;
};

/// The tournaments that the saves cut short in the directory will create, as the store reads their journals.
std::vector<PendingTournament> pendingTournaments(const QString &directory, Disk &disk)
{
    std::vector<PendingTournament> pending;
    for (const QString &code : TournamentStore::codesWithJournal(directory)) {
        const TournamentStore save(directory, code, disk);
        // Both halves of a double tournament are created in one save.
        QStringList codes{code};
        // A state that cannot be read adds no partner, and the journal's own code is still tried.
        // The partner's code is put in upper case so that it compares equal to the codes from the
        // journals.
        if (const FileResult<RoundState> state = loadRoundState(save);
            state && isWellFormedCode(state->partnerCode) && state->partnerCode.toUpper() != code)
            codes << state->partnerCode.toUpper();
        for (const QString &each : codes) {
            const QString name = save.sibling(each).fileName(FileKind::Settings);
            // Leaves out a tournament whose settings file exists, and one already found through
            // its partner's journal, which would otherwise appear twice.
            if (QFileInfo::exists(findFile(directory, name))
                || std::ranges::any_of(pending, [&](const auto &found) { return found.code == each; }))
                continue;
            // Read through this save even for the partner, because the partner's settings are in
            // this journal.
            if (const FileResult<std::optional<QByteArray>> settings = save.readCommitted(name);
                settings && *settings)
                pending.push_back({each, save, **settings});
        }
    }
    return pending;
}

} // namespace

DirectoryListing listTournaments(const QString &dataDirectory)
{
    const QStringList names = QDir(dataDirectory).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    DirectoryListing listing{.hasFiles = !names.isEmpty()};
    std::vector<TournamentEntry> &listed = listing.tournaments;
    for (const QString &name : names) {
        // A tournament is recognised by a file whose name has "fast" right after the code, in
        // either case.
        if (name.mid(codeLength).startsWith("fast", Qt::CaseInsensitive)) {
            const TournamentStore store(dataDirectory, name.left(codeLength));
            listed.push_back({store.code(), loadTournamentName(store)});
        }
    }
    // Opening the tournament finishes the save that will create it.
    for (const PendingTournament &pending : pendingTournaments(dataDirectory, Disk::real())) {
        if (std::ranges::none_of(listed,
                                 [&](const TournamentEntry &entry) { return entry.code == pending.code; }))
            listed.push_back({pending.code, tournamentNameIn(pending.settingsFile)});
    }
    // Pending tournaments were added at the end, so the list has to be sorted again to put them
    // among the others.
    std::ranges::stable_sort(listed, {}, &TournamentEntry::code);
    listing.hasFiles = listing.hasFiles || !listed.empty();
    return listing;
}

std::optional<TournamentStore> pendingCreation(const TournamentStore &tournament)
{
    for (const PendingTournament &pending : pendingTournaments(tournament.directory(), tournament.disk())) {
        // The store returned may have the partner's code instead of the one asked for, since it is
        // the one that holds the journal.
        if (pending.code == tournament.code())
            return pending.save;
    }
    return std::nullopt;
}

QStringList freeCodes(const QString &dataDirectory)
{
    QSet<QString> taken;
    // Any file claims the code its name starts with, even if no tournament can be listed for it: a
    // name starting with a100 takes A100.
    for (const QString &name : QDir(dataDirectory).entryList(QDir::Files, QDir::Unsorted))
        taken.insert(name.left(codeLength).toUpper());
    // A new tournament's save would first have to finish the journal, and one that cannot be finished
    // refuses it.
    for (const QString &code : TournamentStore::codesWithJournal(dataDirectory))
        taken.insert(code);
    for (const PendingTournament &pending : pendingTournaments(dataDirectory, Disk::real()))
        taken.insert(pending.code);

    QStringList codes;
    // Runs from A100 to Z999, 26 times 900 or 23400 codes, so the result is in ascending order and
    // is empty once all are taken.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (int number = 100; number <= 999; ++number) {
            if (const QString code = letter + QString::number(number); !taken.contains(code))
                codes.append(code);
        }
    }
    return codes;
}

QString directoryText(const QString &directory)
{
    return QDir::toNativeSeparators(directory.endsWith('/') ? directory : directory + '/');
}

bool liesWithin(const QString &path, const QString &directory)
{
    const QString outer = QDir(directory).canonicalPath();
    // Both paths end in a separator before they are compared, so /data2 does not lie within /data,
    // while a directory lies within itself. The test for an empty name is needed because QDir
    // takes one as the current directory, and canonicalPath is empty for a directory that does not
    // exist.
    return !directory.isEmpty() && !outer.isEmpty()
           && directoryText(QDir(path).canonicalPath()).startsWith(directoryText(outer));
}

std::optional<QString> loadDataDirectory(const QString &home)
{
    const FileResult<QByteArray> bytes = readFile(findFile(home, pointerFileName));
    // A missing file, an unreadable record and an empty path all come out as no directory.
    const std::optional<QString> directory = bytes ? RecordReader(*bytes).text() : std::nullopt;
    return directory && !directory->isEmpty() ? directory : std::nullopt;
}

WriteResult saveDataDirectory(const QString &home, const QString &dataDirectory, Disk &disk)
{
    return disk.replace(QDir(home).filePath(pointerFileName),
                        RecordWriter().record(directoryText(dataDirectory)).bytes());
}

} // namespace tornivo
