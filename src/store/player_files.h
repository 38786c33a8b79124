#pragma once

#include "model/player.h"
#include "store/tournament_store.h"

#include <vector>

namespace tornivo {

/// The players file as far as the capacity.
struct PlayersFile {
    std::vector<PlayerRecord> players;
    bool holdsMore = false; ///< It has records after those, which are not read.
};

QByteArray playersBytes(const std::vector<PlayerRecord> &players);
FileResult<PlayersFile> loadPlayers(const TournamentStore &store);

QByteArray preRegistrationsBytes(const std::vector<PreRegistration> &preRegistrations);
/// Reads no further than the capacity.
FileResult<std::vector<PreRegistration>> loadPreRegistrations(const TournamentStore &store);

} // namespace tornivo
