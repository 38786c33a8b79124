#pragma once

#include "players/entry.h"

namespace tornivo {

/// While round 1 is in progress, in a tournament that has room. Asks whether the round is to be drawn again,
/// or the player is to get a table or a bye in it. He is saved at once, since the round's files name him.
EntryOutcome enrolLatePlayer(Session &session, PlayerDetails details, EntryBoxes &boxes);

} // namespace tornivo
