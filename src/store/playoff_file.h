#pragma once

#include "model/playoff_bracket.h"
#include "store/tournament_store.h"

namespace tornivo {

QByteArray playoffBracketBytes(const PlayoffBracket &bracket);

/// The file is missing until a playoff has been paired.
FileResult<PlayoffBracket> loadPlayoffBracket(const TournamentStore &store, int playerCount);

} // namespace tornivo
