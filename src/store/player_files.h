#pragma once

#include "model/player.h"
#include "store/tournament_store.h"

#include <vector>

namespace tornivo {

QByteArray playersBytes(const std::vector<PlayerRecord> &players);
/// Reads no further than the capacity.
FileResult<std::vector<PlayerRecord>> loadPlayers(const TournamentStore &store);

QByteArray preRegistrationsBytes(const std::vector<PreRegistration> &preRegistrations);
/// Reads no further than the capacity.
FileResult<std::vector<PreRegistration>> loadPreRegistrations(const TournamentStore &store);

} // namespace tornivo
