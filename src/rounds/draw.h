#pragma once

#include "rounds/pairing.h"
#include "rounds/session.h"

#include <optional>

namespace tornivo {

/// What the organiser has agreed to draw: the next round, or the round in progress again as it stood then.
struct DrawConsent {
    std::optional<Round> replacing; ///< The round in progress, results and all.

    bool operator==(const DrawConsent &) const = default;
};

/// Refuses a tournament that is over, and asks before the round in progress is drawn again. It asks nothing
/// if `given` was for the round in progress as it now stands. Changes nothing: a round in progress stays
/// until finishDraw() puts another in its place.
std::optional<DrawConsent> consentToDraw(Session &session, const std::optional<DrawConsent> &given = {});

// The options that the organiser has in the next draw.
bool offersForceRandom(const Tournament &tournament);
bool offersMatchPointPairing(const Tournament &tournament);
bool offersRandomTables(const Tournament &tournament);

/// Refuses when a match won is worth nothing.
bool mayPairByMatchPoints(Session &session);

/// Says so if the field is probably too small for the round. The draw may be tried all the same.
void warnOfSmallField(Session &session);

/// Makes the pairing the round in progress and saves it, or tells why there is none. True if it is made: a
/// save that failed after its point of no return stands, since the next save or opening finishes it. A round
/// that it replaces becomes the back-up of the match program, in the same save; the back-up of an earlier
/// round is dropped. If the save fails before that point, the tournament stays as it was.
bool finishDraw(Session &session, const PairingOutcome &outcome);

} // namespace tornivo
