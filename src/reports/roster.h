#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

#include <vector>

namespace tornivo {

/// The players who are not deleted, in number order.
std::vector<PlayerRecord> rosterByNumber(const Tournament &tournament);
/// The same by name; namesakes in number order.
std::vector<PlayerRecord> rosterByName(const Tournament &tournament);
/// The same, highest rating first; equals in number order.
std::vector<PlayerRecord> rosterByRating(const Tournament &tournament);

/// Why a player no longer takes part; empty for one who does. One who left after a round later than
/// `lastDropOutRound` is called removed.
QString remarkOn(const PlayerRecord &player, const Texts &texts, int lastDropOutRound = roundLimit);

} // namespace tornivo
