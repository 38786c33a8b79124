#pragma once

#include "rounds/pairing.h"
#include "rounds/session.h"

namespace tornivo {

/// Refuses a tournament that is over. A round in progress is backed up and deleted if the organiser agrees.
/// True if the next round can now be drawn.
bool makeWayForDraw(Session &session);

/// As makeWayForDraw(), and before a new round it drops the back-up of the round before.
bool prepareDraw(Session &session);

// The options that the organiser has in the next draw.
bool offersForceRandom(const Tournament &tournament);
bool offersMatchPointPairing(const Tournament &tournament);
bool offersRandomTables(const Tournament &tournament);

/// Refuses when a match won is worth nothing.
bool mayPairByMatchPoints(Session &session);

/// Says so if the field is probably too small for the round. The draw may be tried all the same.
void warnOfSmallField(Session &session);

/// Makes the pairing the round in progress and saves it, or tells why there is none. True if it was saved.
bool finishDraw(Session &session, const PairingOutcome &outcome);

} // namespace tornivo
