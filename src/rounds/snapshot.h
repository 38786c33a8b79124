#pragma once

#include "model/tournament.h"
#include "rounds/standings.h"
#include "store/tournament_store.h"

#include <QByteArray>

namespace tornivo {

/// Each half of a double tournament keeps its standings in a snapshot file, once a round is completed.
bool keepsSnapshot(const Tournament &tournament);

/// The active players, best first. Win percentages are kept as their numerators and denominators, so that
/// two tournaments can be added up.
QByteArray snapshotBytes(const Tournament &tournament);

/// What the file holds of each standing, in the layout of these settings. Win percentages are left at 0.
FileResult<Standings> loadSnapshot(const TournamentStore &store, const TournamentSettings &settings);

} // namespace tornivo
