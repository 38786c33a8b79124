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
        if (!isInUse(kind, tournament) || !store.exists(kind)) {
            changes.push_back(copy.removal(kind));
            continue;
        }
        const FileResult<QByteArray> contents = store.read(kind);
        if (!contents)
            return contents.error();
        changes.push_back(copy.replacement(kind, *contents));
    }
    return copy.commit(changes);
}

} // namespace tornivo
