#pragma once

#include "model/playoff_bracket.h"
#include "rounds/session.h"

namespace tornivo {

/// Where the organiser who wants to enter playoff results is led.
enum class PlayoffStep { None, Pairing, Results };

/// Tells why, if the results cannot be entered yet.
PlayoffStep nextPlayoffStep(Session &session);

/// The tournament's bracket, for a caller to whom one that cannot be read is as good as none.
std::optional<PlayoffBracket> readablePlayoff(const Session &session);
/// The tournament's bracket. If it cannot be read, the organiser is told.
std::optional<PlayoffBracket> requirePlayoffBracket(Session &session);

enum class PlayoffEntry {
    Taken,    ///< Saved; or passed over, as there is no such match between known players.
    Declined, ///< The organiser kept the earlier result.
    BadMatch,
    BadGames,
    Failed, ///< For a reason that the organiser has been told.
};

/// Saves a result and moves the players on. A later match that gets other players loses its result.
PlayoffEntry enterPlayoffResult(Session &session, int matchNumber, int gamesA, int gamesB);

} // namespace tornivo
