#pragma once

#include "rounds/session.h"
#include "rounds/standings.h"

namespace tornivo {

/// How a player did in the two halves of a double tournament, and in both together.
struct CombinedStanding {
    Standing total;
    Standing first;
    Standing second;
};

using CombinedStandings = std::vector<CombinedStanding>;

/// For tournament 2: those who are active in both tournaments, best first. Writes the totals file too.
/// If tournament 1's files cannot be read, that is reported, and the list is empty.
CombinedStandings combineDoubleTotals(Session &session);

bool mayViewDoubleTotals(Session &session);
bool mayPrintDoubleTotals(Session &session);

} // namespace tornivo
