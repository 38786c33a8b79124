#pragma once

#include "players/entry.h"

namespace tornivo {

// Each takes the number of a player who exists. A change that does not fit the round in progress deletes that
// round once the organiser agrees, and is then saved with it whatever `autoSave` says.

/// Awarded byes can be changed only for rounds that are not completed.
EntryOutcome changePlayer(Session &session, int number, const PlayerDetails &details, AutoSave autoSave);

/// Deletes a player who has not played yet; any other drops out after the last round he played.
EntryOutcome removePlayer(Session &session, int number, EntryBoxes &boxes, AutoSave autoSave);

/// Takes a deletion or drop-out back, unless the player has missed a round.
EntryOutcome reEnterPlayer(Session &session, int number, EntryBoxes &boxes, AutoSave autoSave);

} // namespace tornivo
