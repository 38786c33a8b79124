#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

namespace tornivo {

// A player on one line, as the players window lists him and its messages quote him.

inline constexpr int playerLineLength = 45;

/// Name, number, member number, rating and byes; for one who has left, a remark in place of the last three.
QString enrolledLine(const Tournament &tournament, const PlayerRecord &player, const Texts &texts);
/// The same columns, without a number.
QString preRegistrationLine(const Tournament &tournament, const PreRegistration &entry);

} // namespace tornivo
