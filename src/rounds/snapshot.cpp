/*
 * Writes the ranked standings of a tournament as records and reads them back. snapshotBytes() and
 * readStanding() must agree on the order of the fields, and both choose between two layouts by
 * usesWinPercentage(), so a snapshot has to be read with the settings under which it was written.
 */
#include "rounds/snapshot.h"

#include "store/record_writer.h"

#include <set>

namespace tornivo {

namespace {

// Reads on after a bad field and only clears `complete`, so that one check at the end refuses the
// whole record.
std::optional<Standing> readStanding(RecordReader &reader, bool winPercentage)
{
    constexpr double largestValue = 1e6;
    bool complete = true;
    const auto count = [&](int lowest = 0, int highest = RecordReader::largestInteger) {
        const std::optional<int> read = reader.integer(lowest, highest);
        complete = complete && read;
        return read.value_or(0);
    };
    // A missing number becomes -1 and so fails the range check, as does a NaN, for which both
    // comparisons are false.
    const auto value = [&] {
        const double read = reader.number().value_or(-1);
        complete = complete && read >= 0 && read <= largestValue;
        return read;
    };

    // The braces evaluate their initialisers from left to right, which makes the reads follow the
    // file: player, points, resistance.
    Standing s{.player = count(1, capacity), .points = value(), .resistance = value()};
    if (winPercentage) {
        // The same order as in snapshotBytes(); swapping two fields in one place alone would go
        // unnoticed, since all are plain counts.
        for (int *field : {&s.oppMatchTbPoints, &s.own.duelsPlayed, &s.own.duelWins, &s.own.drawnDuels,
                           &s.opponents.duelsPlayed, &s.opponents.duelWins, &s.opponents.drawnDuels,
                           &s.opponents.matchesPlayed})
            *field = count();
    } else {
        for (double *field : {&s.matchTiebreak, &s.ownDuelValue, &s.duelTiebreak})
            *field = value();
    }
    return complete ? std::optional(s) : std::nullopt;
}

} // namespace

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

FileResult<Standings> loadSnapshot(const TournamentStore &store, const TournamentSettings &settings)
{
    return store.parse(FileKind::Snapshot, [&](RecordReader &reader) -> std::optional<Standings> {
        Standings standings;
        std::set<int> players;
        while (!reader.atEnd()) {
            const std::optional<Standing> standing = readStanding(reader, settings.usesWinPercentage());
            // A player listed twice spoils the whole file, as does an incomplete record. An empty
            // file gives empty standings.
            if (!standing || !players.insert(standing->player).second)
                return std::nullopt;
            standings.push_back(*standing);
        }
        return standings;
    });
}

} // namespace tornivo
