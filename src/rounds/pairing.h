#pragma once

#include "model/tournament.h"

#include <QRandomGenerator>

#include <variant>

namespace tornivo {

struct DrawOptions {
    bool forceRandom = false;       ///< Round 1 takes no notice of ratings or carried points.
    bool matchPointPairing = false; ///< Later rounds are paired by matches won and drawn alone.
    bool randomTables = false;      ///< Otherwise the pairs take the tables in the order they were made.
};

struct Pairing {
    Round round; ///< With its byes, the awarded ones too.
    /// 1, and 1 more for each pair that had to be undone to avoid a rematch at the bottom of the field.
    int iterationLevel = 1;
};

enum class PairingFailure {
    NoSwissPairing, ///< None without a rematch was found, or there are not two players to pair.
    NoByeLeft,      ///< The field is odd, and everybody has had a bye that was not awarded.
};

using PairingOutcome = std::variant<Pairing, PairingFailure>;

/// Pairs the round after the last completed one, as though a round in progress had not been drawn. Changes
/// nothing: the caller applies and saves the pairing.
///
/// Round 1 is paired by carried points, by ratings or at random. Later rounds are paired from the top of the
/// standings down, at random among players on equal points, and never with a rematch.
PairingOutcome pairRound(const Tournament &tournament, const DrawOptions &options, QRandomGenerator &random);

} // namespace tornivo
