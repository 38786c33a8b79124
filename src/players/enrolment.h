#pragma once

#include "players/entry.h"

namespace tornivo {

/// Refuses one more player than a tournament can hold.
void warnOfLimit(Session &session);
/// Tells the organiser if the tournament is full at a time when players could otherwise be enrolled.
void noteIfFull(Session &session);

/// The refusal of the entry, if an active player has the member number.
std::optional<EntryOutcome> refuseTakenMemberNumber(const Session &session, const QString &memberNumber);

/// Makes the next player's record and gives his number. Neither checks nor saves it.
int addPlayer(Tournament &tournament, const PlayerDetails &details);

/// Before round 1 is drawn, in a tournament that has room.
EntryOutcome enrolPlayer(Session &session, const PlayerDetails &details, AutoSave autoSave);

} // namespace tornivo
