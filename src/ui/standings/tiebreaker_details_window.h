#pragma once

#include "rounds/standings.h"

namespace tornivo {

class Desk;

/// Opens the window that shows how a player's tiebreakers in the current standings are made up.
void viewTiebreakers(Desk &desk);

/// Opens that window on a player of the current or the before-cut standings.
void showTiebreakersOf(Desk &desk, int player, StandingsScope scope);

} // namespace tornivo
