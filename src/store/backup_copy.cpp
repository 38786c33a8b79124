#include "store/backup_copy.h"

namespace tornivo {

namespace {

using enum FileKind;

/// A file may be left over from before the tournament's setup was changed.
bool isInUse(FileKind kind, const Tournament &tournament)
{
    if (kind == DoubleTotals)
        return tournament.isTournament2;
    return kind != Ranking || tournament.settings.ratingAdjusting;
}

} // namespace

WriteResult copyTournamentFiles(const TournamentStore &store, const Tournament &tournament,
                                const QString &folder)
{
    const TournamentStore copy(folder, store.code(), store.disk());
    FileChanges changes;
    for (const FileKind kind :
         {RoundState, Settings, Players, MatchProgram, Schedule, Playoff, Snapshot, PreRegistrations,
          DoubleTotals, Ranking, CutLog, PreviousMatchProgram, PreviousByes}) {
        if (!isInUse(kind, tournament)) {
            changes.push_back(copy.removal(kind));
            continue;
        }
        // A save that the disk cut short is copied as opening the tournament would finish it.
        const FileResult<std::optional<QByteArray>> contents = store.readCommitted(kind);
        if (!contents)
            return contents.error();
        changes.push_back(*contents ? copy.replacement(kind, **contents) : copy.removal(kind));
    }
    return copy.commit(changes);
}

} // namespace tornivo
