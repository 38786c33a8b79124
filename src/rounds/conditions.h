#pragma once

#include "rounds/session.h"

namespace tornivo {

// Conditions that several commands share. Each tells the organiser if it does not hold.

bool require(Session &session, bool holds, Msg refusal);
bool requirePlayers(Session &session);
bool requireSanctioned(Session &session);
bool requireCompletedRound(Session &session);

} // namespace tornivo
