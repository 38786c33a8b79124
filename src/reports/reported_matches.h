#pragma once

#include "model/playoff_bracket.h"
#include "rounds/session.h"

#include <vector>

namespace tornivo {

/// A match as it is reported to the sanctioning body and to the ranking system.
struct ReportedMatch {
    int winner = 0; ///< In a draw, the first player of the table.
    int loser = 0;
    bool isDraw = false;

    QString drawMark() const { return isDraw ? "X" : " "; }
};

using ReportedMatches = std::vector<ReportedMatch>;

/// The matches that have a result, in table order.
ReportedMatches reportedMatches(const Round &round);
/// The matches that were played, round by round; none without a playoff.
ReportedMatches reportedMatches(const std::optional<PlayoffBracket> &playoff);

/// The playoff's matches for a file that others rely on: a playoff that cannot be read is a failure.
FileResult<ReportedMatches> loadPlayoffMatches(const Session &session);

} // namespace tornivo
