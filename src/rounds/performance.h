#pragma once

#include "model/playoff_bracket.h"
#include "rounds/session.h"

namespace tornivo {

/// What a certificate says of a player, beyond what the open tournament holds.
struct Performance {
    int player = 0;
    int rank = 0; ///< This and the points are the totals in tournament 2 of a double.
    double points = 0;
    std::vector<Round> earlierRounds; ///< Tournament 1's; without their schedules if those cannot be read.
    std::optional<PlayoffBracket> playoff;
};

bool mayPrintCertificates(Session &session);
/// Nothing if the answer is no player's number.
std::optional<int> askForCertificateHolder(Session &session);
bool mayHoldCertificate(Session &session, int player);

/// Nothing, after telling why, if the player has no rank.
std::optional<Performance> performanceOf(Session &session, int player);

} // namespace tornivo
