#pragma once

#include "rounds/session.h"

namespace tornivo {

// Changes to a round that is drawn and has no results yet, from round 2 on. Players and tables are given as
// the organiser typed them.

bool mayRemixPairs(Session &session);
bool maySwapTables(Session &session);

enum class RemixOutcome { Saved, NotSaved, FirstAtFault, SecondAtFault };

/// After asking, lets the two players meet at the first one's table, and their opponents at the second one's.
/// Refuses to make a rematch.
RemixOutcome remixPairs(Session &session, const QString &first, const QString &second);

/// Lets the pairs of two tables change places. False if it was refused, or taken back because it could not
/// be saved.
bool swapTables(Session &session, const QString &first, const QString &second);

} // namespace tornivo
