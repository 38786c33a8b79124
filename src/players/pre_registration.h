#pragma once

#include "players/entry.h"

namespace tornivo {

// A pre-registration is named by its place in Tournament::preRegistrations, counted from 1. Each change is
// saved at once and leaves them in the order of their names, so it may move any of them to another place.

/// Whether there is a pre-registration desk: until round 1 is completed, and not in tournament 2 of a double.
bool showsPreRegistrations(const Tournament &tournament);
/// How many more players the organiser's limit has room for; negative when it is overbooked.
int placesLeft(const Tournament &tournament);

EntryOutcome preRegister(Session &session, const PlayerDetails &details);
/// Does nothing if there is no such place.
EntryOutcome changePreRegistration(Session &session, int place, const PlayerDetails &details);
void removePreRegistration(Session &session, int place);

/// False, with a message, once round 1 is drawn.
bool mayEnrolPreRegistered(Session &session);
/// A member number that is missing or cannot be a real one gives way to a TEMP number. The player is saved
/// whatever Auto Save says: his record leaves the pre-registrations file, and must never be in neither.
EntryOutcome enrolPreRegistered(Session &session, int place);

/// Saves whatever Auto Save has left unsaved, as the players window closes.
void finishRegistration(Session &session);

} // namespace tornivo
