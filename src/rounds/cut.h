#pragma once

#include "rounds/session.h"

namespace tornivo {

/// Asks how many players are to play on, and cuts the other active players by the current standings. On the
/// way the organiser may delete a round in progress and cancel a cut made after the same round; both stay
/// done whatever follows, and either one whose save is taken back ends the command. True if a cut was made.
bool cutField(Session &session);

} // namespace tornivo
