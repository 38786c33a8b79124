#pragma once

#include "rounds/standings.h"

#include <optional>
#include <vector>

namespace tornivo {

// What every way of pairing has in common.

/// The round that is paired next, or again if it is in progress.
int roundToPair(const Tournament &tournament);

/// Active, and without an awarded bye in that round.
bool isToBePaired(const PlayerRecord &player, int round);

struct Contender {
    int player = 0;
    double points = 0;
};
using Contenders = std::vector<Contender>;

/// Those who need a table or the bye in the round to pair, best first.
Contenders playersToPair(const Tournament &tournament, StandingsScope scope = StandingsScope::Current);
int countPlayersToPair(const Tournament &tournament);

/// The round to pair with these matches, this bye and the awarded byes.
Round makeRound(const Tournament &tournament, std::vector<Match> matches, std::optional<int> bye);

} // namespace tornivo
