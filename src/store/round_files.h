#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"

#include <vector>

namespace tornivo {

/// The two round files say nothing of their own dimensions. Each of their lines holds a value for each round,
/// and a file with a line that holds more or fewer is malformed.
struct RoundFileShape {
    int playerCount = 0;
    int maxRounds = 0;

    static RoundFileShape of(const Tournament &tournament)
    {
        return {tournament.playerCount(), tournament.settings.maxRounds};
    }
};

QByteArray matchProgramBytes(const std::vector<Round> &rounds, RoundFileShape shape);
QByteArray scheduleBytes(const std::vector<Round> &rounds, RoundFileShape shape);

/// The drawn rounds with their matches, and with empty schedules. `kind` is the match program or its back-up.
FileResult<std::vector<Round>> loadMatchProgram(const TournamentStore &store, RoundFileShape shape,
                                                FileKind kind = FileKind::MatchProgram);

/// `rounds` with their schedules filled in.
FileResult<std::vector<Round>> loadSchedule(const TournamentStore &store, RoundFileShape shape,
                                            std::vector<Round> rounds);

/// The players who have a bye in the last round of the match program's back-up.
QByteArray previousByesBytes(const std::vector<int> &players);
FileResult<std::vector<int>> loadPreviousByes(const TournamentStore &store);

} // namespace tornivo
