#pragma once

#include "store/disk.h"
#include "store/file_result.h"
#include "store/record_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace tornivo {

enum class FileKind {
    RoundState,
    Settings,
    Players,
    PreRegistrations,
    MatchProgram,
    Schedule,
    PreviousMatchProgram,
    PreviousByes,
    CutLog,
    Playoff,
    Snapshot,
    DoubleTotals,
    Ranking,
    PlayoffSeeding, ///< One for the whole directory.
    RestoreWork,    ///< One for the whole directory.
};

/// Each kind once, in the order above.
inline constexpr std::array everyFileKind{FileKind::RoundState,
                                          FileKind::Settings,
                                          FileKind::Players,
                                          FileKind::PreRegistrations,
                                          FileKind::MatchProgram,
                                          FileKind::Schedule,
                                          FileKind::PreviousMatchProgram,
                                          FileKind::PreviousByes,
                                          FileKind::CutLog,
                                          FileKind::Playoff,
                                          FileKind::Snapshot,
                                          FileKind::DoubleTotals,
                                          FileKind::Ranking,
                                          FileKind::PlayoffSeeding,
                                          FileKind::RestoreWork};
static_assert(everyFileKind.size() == static_cast<size_t>(FileKind::RestoreWork) + 1,
              "a new kind of file goes into everyFileKind");

/// Four letters or digits: safe as the start of a file name.
bool isWellFormedCode(const QString &code);

/// New contents for a file of the data directory, or none to remove it.
struct FileChange {
    QString name;
    std::optional<QByteArray> contents;
};
using FileChanges = std::vector<FileChange>;

/// The files of one tournament in its data directory.
class TournamentStore {
public:
    TournamentStore(QString directory, QString code, Disk &disk = Disk::real());

    const QString &directory() const { return m_directory; }
    const QString &code() const { return m_code; }
    Disk &disk() const { return *m_disk; }
    /// The files of another tournament in the same directory.
    TournamentStore sibling(const QString &code) const { return {m_directory, code, *m_disk}; }

    QString fileName(FileKind kind) const;
    QString path(FileKind kind) const;

    // A file is read as it stands once a commit that was cut short has been finished, as opening the
    // tournament finishes it. So a change whose commit stands is seen before the disk lets it be finished.

    bool exists(FileKind kind) const;
    FileResult<QByteArray> read(FileKind kind) const;
    /// Nothing if the file is not there.
    FileResult<std::optional<QByteArray>> readCommitted(FileKind kind) const;
    /// A file of the directory by its name, this tournament's or another's, as finishing this store's
    /// journal leaves it. A commit of one half of a double tournament may name files of the other.
    FileResult<std::optional<QByteArray>> readCommitted(const QString &name) const;

    /// Reads a file through `parser`, which takes a RecordReader and gives nothing if it is malformed.
    template<typename Parser>
    auto parse(FileKind kind, Parser parser) const
        -> FileResult<typename std::invoke_result_t<Parser, RecordReader &>::value_type>
    {
        const FileResult<QByteArray> bytes = read(kind);
        if (!bytes)
            return bytes.error();
        RecordReader reader(*bytes);
        if (auto value = parser(reader))
            return std::move(*value);
        return FileError::malformed(path(kind));
    }

    FileChange replacement(FileKind kind, QByteArray contents) const;
    FileChange removal(FileKind kind) const;

    /// Makes all the changes or none, even if the program is killed meanwhile. A file that already has its
    /// new contents is left untouched. A failure after the point of no return stands: the next commit, or
    /// opening the tournament, finishes it. If a commit cut short before cannot be finished, nothing is
    /// written, and the failure stands when every change is one that finishing that commit will make.
    WriteResult commit(const FileChanges &changes) const;

    /// Finishes a commit that was cut short after its point of no return. Call it before reading. A journal
    /// that is not exactly as a commit writes it is a malformed file: it is not finished, nor is any file
    /// read through it.
    WriteResult recover() const;

    /// The codes of the tournaments in the directory that have a journal, whether it can be finished or not.
    static QStringList codesWithJournal(const QString &directory);

    /// A journal that recover() does not finish because it is not as a commit writes it.
    struct DamagedJournal {
        QString path;
        /// The files that its commit concerns, as far as they can be told: those of its entries that are
        /// legible, and those staged for it.
        QStringList files;
    };
    std::optional<DamagedJournal> damagedJournal() const;

private:
    struct JournalEntry {
        QString name;
        bool replace = false;
    };

    FileResult<std::vector<JournalEntry>> readJournal() const;
    /// Nothing unless the journal is exactly as writeJournal() writes it, or as an earlier version did
    /// without its check and as a save of the tournament could have written it, and finishing it changes
    /// only what a commit may change.
    std::optional<std::vector<JournalEntry>> journalEntries(const QByteArray &journal) const;
    /// Whether finishing the entries changes only what a commit may change.
    bool arePlausible(const std::vector<JournalEntry> &entries) const;
    /// Whether a save of this tournament could have written the entries: they name only its files, and the
    /// directory's that it writes, or those of its partner that it writes; they remove only what a save
    /// removes; and they name every file staged for a commit of this store.
    bool isOfASave(const std::vector<JournalEntry> &entries) const;
    /// The code of the partner that the round state names, as the entries leave that file; empty unless the
    /// tournament is a double.
    QString partnerCodeAfter(const std::vector<JournalEntry> &entries) const;
    /// The names of the files staged for a commit of this store.
    QStringList stagedNames() const;
    /// Whether `name` is that of a file of this kind for some tournament: spelt as a commit spells it, or in
    /// any case.
    bool isNameOf(const QString &name, FileKind kind, Qt::CaseSensitivity sensitivity) const;
    bool isNameOfAFile(const QString &name, Qt::CaseSensitivity sensitivity) const;
    static QByteArray entryLines(const std::vector<JournalEntry> &entries);
    /// The file that holds what `name` will hold; empty if it will not be there.
    FileResult<QString> committedPath(const QString &name) const;
    FileResult<std::optional<QByteArray>> committedContents(const QString &name) const;
    /// Whether the changes are those that finishing the commit cut short will make.
    bool arePending(const FileChanges &changes) const;
    FileChanges effective(const FileChanges &changes) const;
    WriteResult stage(const FileChanges &changes) const;
    WriteResult writeJournal(const FileChanges &changes) const;
    WriteResult apply(const QString &name, bool replace) const;
    void discardStaged(const FileChanges &changes) const;
    QString pathOf(const QString &name) const;
    /// Begins the name of every file staged in the directory by a commit of this store.
    QString stagedPrefix() const;
    QString stagedPath(const QString &name) const;
    QString journalPath() const;

    QString m_directory;
    QString m_code;
    Disk *m_disk;
};

} // namespace tornivo
