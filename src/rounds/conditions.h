#pragma once

#include "rounds/session.h"

namespace tornivo {

// Each gives whether its condition holds, and tells the organiser if it does not.

bool requireOrTell(Session &session, bool holds, Msg refusal);
/// With a beep.
bool requireOrWarn(Session &session, bool holds, Msg refusal);

// Conditions that several commands share.
bool requirePlayers(Session &session);
bool requireSanctioned(Session &session);
bool requireCompletedRound(Session &session);

} // namespace tornivo
