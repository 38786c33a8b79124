#pragma once

#include "store/tournament_store.h"

#include <QStringList>

namespace tornivo {

/// The log's entries, oldest first, as far as they can be read.
FileResult<QStringList> loadCutLog(const TournamentStore &store);

/// The change that adds an entry to the log. Fails if there is a log that cannot be read.
FileResult<FileChange> cutLogWith(const TournamentStore &store, const QString &entry);

} // namespace tornivo
