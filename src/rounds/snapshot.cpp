#include "rounds/snapshot.h"

#include "rounds/standings.h"
#include "store/record_writer.h"

namespace tornivo {

bool keepsSnapshot(const Tournament &tournament)
{
    return tournament.isDouble() && tournament.completedRound() > 0;
}

QByteArray snapshotBytes(const Tournament &tournament)
{
    RecordWriter writer;
    for (const Standing &s : rankedStandings(tournament)) {
        writer.field(s.player).field(s.points).field(s.resistance);
        if (tournament.settings.usesWinPercentage()) {
            writer.record(s.oppMatchTbPoints, s.own.duelsPlayed, s.own.duelWins, s.own.drawnDuels,
                          s.opponents.duelsPlayed, s.opponents.duelWins, s.opponents.drawnDuels,
                          s.opponents.matchesPlayed);
        } else {
            writer.record(s.matchTiebreak, s.ownDuelValue, s.duelTiebreak);
        }
    }
    return writer.bytes();
}

} // namespace tornivo
