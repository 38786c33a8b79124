/*
 * Reduces Swiss rounds and the playoff to one common form, winner against loser with a draw flag,
 * so that the exports and reports need not know where a match came from.
 */
#include "reports/reported_matches.h"

#include "store/playoff_file.h"

namespace tornivo {

ReportedMatches reportedMatches(const Round &round)
{
    ReportedMatches reported;
    for (const Match &match : round.matches) {
        if (!match.result)
            continue;
        // Player A is the winner unless B has more, so 1-2 gives B, while 1-1 gives A and sets the
        // draw flag.
        const int winner = match.result->a < match.result->b ? match.playerB : match.playerA;
        reported.push_back({winner, match.opponentOf(winner), match.result->a == match.result->b});
    }
    return reported;
}

ReportedMatches reportedMatches(const std::optional<PlayoffBracket> &playoff)
{
    ReportedMatches reported;
    if (!playoff)
        return reported;
    for (const std::vector<PlayoffMatch> &round : playoff->rounds) {
        for (const PlayoffMatch &match : round) {
            // Pairings that are still open or were not played are skipped. The draw flag keeps its
            // default of false.
            if (match.hasPlayers() && match.hasResult() && !match.isNotPlayed())
                reported.push_back({match.winner(), match.loser()});
        }
    }
    return reported;
}

FileResult<ReportedMatches> loadPlayoffMatches(const Session &session)
{
    const auto playoff = loadPlayoffBracket(session.store(), session.tournament().playerCount());
    // A missing file only means that there is no playoff, which gives an empty list. Any other
    // error goes to the caller.
    if (!playoff && !playoff.error().isMissing())
        return playoff.error();
    return reportedMatches(playoff.ifRead());
}

} // namespace tornivo
