#include "store/tournament_store.h"

#include "model/settings.h"
#include "store/record_writer.h"
#include "store/round_state_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>

// A commit first writes each new file under a hidden name. Then it writes a journal that names them: that
// is the point of no return. Then it renames them into place and removes the journal. Whoever finds a
// journal does the renamings that are left; staged files without a journal mean nothing.
//
// A journal is finished only if it is exactly as a commit writes it. Finishing one that the disk has
// damaged could remove a file whose new contents are staged, and so lose them both. A journal of the earlier
// version has no checksum, so it is also held to what a save of the tournament could have written. One with
// its checksum needs no more: damage shows in the checksum, and a back-up's may remove from the copy files
// that no save of the tournament removes.

namespace tornivo {

namespace {

/// A commit never removes the files without which there is no tournament, nor the seeding, which it only
/// ever replaces.
bool isRemovable(FileKind kind)
{
    return kind != FileKind::RoundState && kind != FileKind::Settings && kind != FileKind::PlayoffSeeding;
}

/// Those that a save of the tournament removes from its own directory: the previous pairing and its byes once
/// they can no longer be restored, the restore's work file, and the bracket of a playoff paired afresh. A
/// back-up removes others from the copy that it replaces; a journal of one without the check is refused, and
/// once it is deleted the next back-up makes the copy whole again.
bool isRemovedBySaves(FileKind kind)
{
    return kind == FileKind::PreviousMatchProgram || kind == FileKind::PreviousByes
           || kind == FileKind::RestoreWork || kind == FileKind::Playoff;
}

/// The files of a double tournament's partner that its saves replace: creation writes both halves, and a
/// change of tiebreakers the partner's settings too.
bool isWrittenForThePartner(FileKind kind)
{
    return kind == FileKind::RoundState || kind == FileKind::Settings;
}

const QString stagedSuffix = QStringLiteral(".new");
const QString journalSuffix = QStringLiteral(".journal");
/// The ranking system's file is the one whose name does not begin with the tournament's code.
const QString rankingPrefix = QStringLiteral("RKVR");

/// The last line of a journal: a checksum of the entries above it. A journal of an earlier version has none.
QByteArray checkLine(const QByteArray &entryLines)
{
    return QCryptographicHash::hash(entryLines, QCryptographicHash::Sha256).toHex() + "\r\n";
}

} // namespace

bool isWellFormedCode(const QString &code)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[A-Za-z0-9]{" + QString::number(codeLength) + '}'));
    return pattern.match(code).hasMatch();
}

TournamentStore::TournamentStore(QString directory, QString code, Disk &disk)
    : m_directory(std::move(directory)), m_code(std::move(code).toUpper()), m_disk(&disk)
{
}

QString TournamentStore::fileName(FileKind kind) const
{
    switch (kind) {
    case FileKind::RoundState: return m_code + "rund.dat";
    case FileKind::Settings: return m_code + "fast.dat";
    case FileKind::Players: return m_code + "delt.dat";
    case FileKind::PreRegistrations: return m_code + "delt.pre";
    case FileKind::MatchProgram: return m_code + "kamp.dat";
    case FileKind::Schedule: return m_code + "skem.dat";
    case FileKind::PreviousMatchProgram: return m_code + "kold.dat";
    case FileKind::PreviousByes: return m_code + "bold.dat";
    case FileKind::CutLog: return m_code + "qual.dat";
    case FileKind::Playoff: return m_code + "elim.dat";
    case FileKind::Snapshot: return m_code + "slut.dat";
    case FileKind::DoubleTotals: return m_code + "dtot.dat";
    case FileKind::Ranking: return rankingPrefix + m_code + ".dat";
    case FileKind::PlayoffSeeding: return "kvrsepo.dat";
    case FileKind::RestoreWork: return "kvrwork";
    }
    Q_UNREACHABLE();
}

QString TournamentStore::path(FileKind kind) const
{
    return findFile(m_directory, fileName(kind));
}

bool TournamentStore::exists(FileKind kind) const
{
    const FileResult<QString> committed = committedPath(fileName(kind));
    return committed && !committed->isEmpty();
}

FileResult<QByteArray> TournamentStore::read(FileKind kind) const
{
    FileResult<std::optional<QByteArray>> contents = readCommitted(kind);
    if (!contents)
        return contents.error();
    if (!*contents)
        return FileError::fromErrno(path(kind), ENOENT);
    return std::move(**contents);
}

FileResult<std::optional<QByteArray>> TournamentStore::readCommitted(FileKind kind) const
{
    return committedContents(fileName(kind));
}

FileResult<std::optional<QByteArray>> TournamentStore::readCommitted(const QString &name) const
{
    return committedContents(name);
}

FileResult<std::optional<QByteArray>> TournamentStore::committedContents(const QString &name) const
{
    const FileResult<QString> committed = committedPath(name);
    if (!committed)
        return committed.error();
    if (committed->isEmpty())
        return std::optional<QByteArray>();
    FileResult<QByteArray> contents = readFile(*committed);
    if (!contents)
        return contents.error().isMissing() ? FileResult(std::optional<QByteArray>()) : contents.error();
    return std::optional(std::move(*contents));
}

FileResult<QString> TournamentStore::committedPath(const QString &name) const
{
    QString committed = findFile(m_directory, name);
    if (const FileResult<std::vector<JournalEntry>> journal = readJournal()) {
        // A file spelt in another case is removed after the proper spelling has been replaced.
        for (const JournalEntry &entry : *journal) {
            if (entry.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (entry.replace) {
                committed =
                    QFileInfo::exists(stagedPath(entry.name)) ? stagedPath(entry.name) : pathOf(entry.name);
                break;
            }
            committed.clear();
        }
    } else if (!journal.error().isMissing()) {
        return journal.error();
    }
    return QFileInfo::exists(committed) ? committed : QString();
}

bool TournamentStore::arePending(const FileChanges &changes) const
{
    return std::ranges::all_of(changes, [this](const FileChange &change) {
        const FileResult<std::optional<QByteArray>> committed = committedContents(change.name);
        return committed && *committed == change.contents;
    });
}

FileChange TournamentStore::replacement(FileKind kind, QByteArray contents) const
{
    return {fileName(kind), std::move(contents)};
}

FileChange TournamentStore::removal(FileKind kind) const
{
    return {fileName(kind), std::nullopt};
}

QString TournamentStore::pathOf(const QString &name) const
{
    return QDir(m_directory).filePath(name);
}

QString TournamentStore::stagedPrefix() const
{
    return '.' + m_code + '-';
}

QString TournamentStore::stagedPath(const QString &name) const
{
    return pathOf(stagedPrefix() + name + stagedSuffix);
}

QString TournamentStore::journalPath() const
{
    return pathOf('.' + m_code + journalSuffix);
}

QStringList TournamentStore::codesWithJournal(const QString &directory)
{
    QStringList codes;
    for (const QString &name :
         QDir(directory).entryList({".*" + journalSuffix}, QDir::Files | QDir::Hidden, QDir::Name)) {
        // The store spells its code in capitals.
        const QString code = name.sliced(1).chopped(journalSuffix.size());
        if (isWellFormedCode(code) && code == code.toUpper())
            codes << code;
    }
    return codes;
}

FileChanges TournamentStore::effective(const FileChanges &changes) const
{
    FileChanges needed;
    for (const FileChange &change : changes) {
        const QFileInfo present(findFile(m_directory, change.name));
        if (change.contents) {
            if (readFile(present.filePath()).ifRead() == change.contents)
                continue;
            needed.push_back(change);
        }
        // A file spelt in another case gives way to the proper spelling.
        if (present.exists() && (!change.contents || present.fileName() != change.name))
            needed.push_back({present.fileName(), std::nullopt});
    }
    return needed;
}

WriteResult TournamentStore::stage(const FileChanges &changes) const
{
    for (const FileChange &change : changes) {
        if (WriteResult replaceable = checkReplaceable(pathOf(change.name)); !replaceable)
            return replaceable;
        if (!change.contents) {
            // Left by a commit that failed, it would make the journal's removal look like a damaged entry.
            if (QFileInfo::exists(stagedPath(change.name))) {
                if (WriteResult removed = m_disk->remove(stagedPath(change.name)); !removed)
                    return removed;
            }
            continue;
        }
        if (const WriteResult written = m_disk->replace(stagedPath(change.name), *change.contents);
            !written) {
            FileError error = written.error();
            error.description.replace(stagedPath(change.name), pathOf(change.name));
            error.path.replace(stagedPath(change.name), pathOf(change.name));
            return error;
        }
    }
    return {};
}

QByteArray TournamentStore::entryLines(const std::vector<JournalEntry> &entries)
{
    RecordWriter lines;
    for (const JournalEntry &entry : entries)
        lines.record(entry.name, entry.replace ? 1 : 0);
    return lines.bytes();
}

WriteResult TournamentStore::writeJournal(const FileChanges &changes) const
{
    std::vector<JournalEntry> entries;
    for (const FileChange &change : changes)
        entries.push_back({change.name, change.contents.has_value()});
    const QByteArray lines = entryLines(entries);
    WriteResult written = m_disk->replace(journalPath(), lines + checkLine(lines));
    m_disk->syncDirectory(m_directory);
    return written;
}

WriteResult TournamentStore::apply(const QString &name, bool replace) const
{
    if (!replace)
        return m_disk->remove(pathOf(name));
    return QFileInfo::exists(stagedPath(name)) ? m_disk->rename(stagedPath(name), pathOf(name))
                                               : WriteResult();
}

void TournamentStore::discardStaged(const FileChanges &changes) const
{
    for (const FileChange &change : changes)
        std::ignore = m_disk->remove(stagedPath(change.name));
}

WriteResult TournamentStore::commit(const FileChanges &changes) const
{
    if (WriteResult recovered = recover(); !recovered) {
        // The changes may be none but those of the commit that is still to be finished.
        return arePending(changes) ? WriteResult::stillUnfinished(recovered.error()) : recovered;
    }
    const FileChanges needed = effective(changes);
    if (needed.empty())
        return {};

    WriteResult result = stage(needed);
    if (result && needed.size() == 1) {
        result = apply(needed.front().name, needed.front().contents.has_value());
        m_disk->syncDirectory(m_directory);
    } else if (result) {
        result = writeJournal(needed);
    }
    if (!result) {
        discardStaged(needed);
        return result;
    }
    if (WriteResult finished = recover(); !finished)
        return WriteResult::standing(finished.error());
    return {};
}

FileResult<std::vector<TournamentStore::JournalEntry>> TournamentStore::readJournal() const
{
    const FileResult<QByteArray> journal = readFile(journalPath());
    if (!journal)
        return journal.error();

    std::optional<std::vector<JournalEntry>> entries = journalEntries(*journal);
    if (!entries)
        return FileError::malformed(journalPath());
    return std::move(*entries);
}

std::optional<std::vector<TournamentStore::JournalEntry>>
TournamentStore::journalEntries(const QByteArray &journal) const
{
    if (journal.isEmpty())
        return std::nullopt;
    // The last line is the check, unless it is an entry: every line of entries begins with a quote.
    const qsizetype lastLine = journal.first(journal.size() - 1).lastIndexOf('\n') + 1;
    const bool isChecked = !journal.sliced(lastLine).startsWith('"');
    const QByteArray lines = isChecked ? journal.first(lastLine) : journal;
    if (isChecked && journal.sliced(lastLine) != checkLine(lines))
        return std::nullopt;

    std::vector<JournalEntry> entries;
    for (RecordReader reader(lines); !reader.atEnd();) {
        const std::optional<QString> name = reader.text();
        const std::optional<int> replace = reader.integer(0, 1);
        if (!name || !replace)
            return std::nullopt;
        entries.push_back({*name, *replace == 1});
    }
    // Written again, the entries must give the very same bytes, or a flag such as -0, or a name in another
    // encoding, would be read as if a commit had written it.
    if (entryLines(entries) != lines || !arePlausible(entries))
        return std::nullopt;
    // A journal cut short at the end of a line reads as one without the check.
    if (!isChecked && !isOfASave(entries))
        return std::nullopt;
    return entries;
}

bool TournamentStore::arePlausible(const std::vector<JournalEntry> &entries) const
{
    QStringList replaced;
    for (const JournalEntry &entry : entries) {
        if (entry.replace) {
            if (!isNameOfAFile(entry.name, Qt::CaseSensitive))
                return false;
            replaced << entry.name;
            continue;
        }
        // A file whose new contents are staged is replaced. One in another case gives way to the proper
        // spelling, which is replaced before.
        if (QFileInfo::exists(stagedPath(entry.name)) || replaced.contains(entry.name))
            return false;
        const bool givesWay = replaced.contains(entry.name, Qt::CaseInsensitive);
        const bool isRemovableFile = std::ranges::any_of(everyFileKind, [&](FileKind kind) {
            return isRemovable(kind) && isNameOf(entry.name, kind, Qt::CaseInsensitive);
        });
        if (!givesWay && !isRemovableFile)
            return false;
    }
    return true;
}

bool TournamentStore::isOfASave(const std::vector<JournalEntry> &entries) const
{
    const QString partnerCode = partnerCodeAfter(entries);
    QStringList replaced;
    for (const JournalEntry &entry : entries) {
        const auto isOwn = [&](FileKind kind) {
            return fileName(kind).compare(entry.name, entry.replace ? Qt::CaseSensitive : Qt::CaseInsensitive)
                   == 0;
        };
        if (entry.replace) {
            const bool isPartners =
                !partnerCode.isEmpty() && std::ranges::any_of(everyFileKind, [&](FileKind kind) {
                    return isWrittenForThePartner(kind) && sibling(partnerCode).fileName(kind) == entry.name;
                });
            if (!isPartners && !std::ranges::any_of(everyFileKind, isOwn))
                return false;
            replaced << entry.name;
        } else if (!replaced.contains(entry.name, Qt::CaseInsensitive)
                   && !std::ranges::any_of(
                       everyFileKind, [&](FileKind kind) { return isRemovedBySaves(kind) && isOwn(kind); })) {
            return false;
        }
    }
    // What a commit stages it names, so a staged file beside a journal that does not name it tells that the
    // journal has lost entries.
    return std::ranges::all_of(stagedNames(), [&](const QString &name) { return replaced.contains(name); });
}

QString TournamentStore::partnerCodeAfter(const std::vector<JournalEntry> &entries) const
{
    const QString name = fileName(FileKind::RoundState);
    const bool isStaged =
        QFileInfo::exists(stagedPath(name)) && std::ranges::any_of(entries, [&](const JournalEntry &entry) {
            return entry.replace && entry.name == name;
        });
    const FileResult<QByteArray> bytes = readFile(isStaged ? stagedPath(name) : findFile(m_directory, name));
    if (!bytes)
        return {};
    const std::optional<RoundState> state = roundStateIn(*bytes, m_code);
    if (!state || !state->toTournament(m_code).isDouble())
        return {};
    return state->partnerCode;
}

QStringList TournamentStore::stagedNames() const
{
    QStringList names;
    for (const QString &staged : QDir(m_directory)
                                     .entryList({stagedPrefix() + '*' + stagedSuffix},
                                                QDir::Files | QDir::Hidden | QDir::CaseSensitive))
        names << staged.sliced(stagedPrefix().size()).chopped(stagedSuffix.size());
    return names;
}

bool TournamentStore::isNameOf(const QString &name, FileKind kind, Qt::CaseSensitivity sensitivity) const
{
    // A code begins a tournament's file name, or follows the letters that begin a ranking file's. The names
    // of the files that the directory has one of go with any code.
    const QStringList codes{m_code, name.left(codeLength), name.mid(rankingPrefix.size(), codeLength)};
    return std::ranges::any_of(codes, [&](const QString &code) {
        return isWellFormedCode(code) && sibling(code).fileName(kind).compare(name, sensitivity) == 0;
    });
}

bool TournamentStore::isNameOfAFile(const QString &name, Qt::CaseSensitivity sensitivity) const
{
    return std::ranges::any_of(everyFileKind,
                               [&](FileKind kind) { return isNameOf(name, kind, sensitivity); });
}

std::optional<TournamentStore::DamagedJournal> TournamentStore::damagedJournal() const
{
    const FileResult<QByteArray> journal = readFile(journalPath());
    if (!journal || journalEntries(*journal))
        return std::nullopt;

    QStringList files;
    for (const FieldLine &line : readFieldLines(*journal, ControlCharacters::Refused)) {
        if (line.front() && isNameOfAFile(*line.front(), Qt::CaseInsensitive))
            files << *line.front();
    }
    files << stagedNames();
    files.sort();
    files.removeDuplicates();
    return DamagedJournal{journalPath(), files};
}

WriteResult TournamentStore::recover() const
{
    const FileResult<std::vector<JournalEntry>> journal = readJournal();
    if (!journal)
        return journal.error().isMissing() ? WriteResult() : journal.error();

    for (const JournalEntry &entry : *journal) {
        if (WriteResult applied = apply(entry.name, entry.replace); !applied)
            return applied;
    }
    m_disk->syncDirectory(m_directory);
    WriteResult removed = m_disk->remove(journalPath());
    m_disk->syncDirectory(m_directory);
    return removed;
}

} // namespace tornivo
