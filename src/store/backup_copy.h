#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"

namespace tornivo {

/// Makes the tournament's files in `folder` the same as those in the store, with any commit there that was
/// cut short finished. An older copy there gives way only once every new file is whole, so a failure never
/// leaves a mixture of the two.
WriteResult copyTournamentFiles(const TournamentStore &store, const Tournament &tournament,
                                const QString &folder);

} // namespace tornivo
