#pragma once

#include "model/tournament.h"
#include "store/tournament_store.h"

namespace tornivo {

/// The round-state file. Its counts of rounds repeat what the match program says, for readers that do not
/// load the whole tournament.
struct RoundState {
    int currentRound = 0;
    int completedRound = 0;
    int maxPlayers = 0;
    QString partnerCode;
    bool isTournament2 = false;
    int resultsRound = 0;
    int cutRound = 0;
    bool semiDouble = false;
    bool ignoreBeforeCut = false;

    static RoundState of(const Tournament &tournament);
    QByteArray bytes() const;

    /// A tournament with this state's own values, and as yet no settings, players or rounds.
    Tournament toTournament(const QString &code) const;
};

/// The last four lines may be missing from the end. A line that is there and does not hold one value of its
/// kind makes the file malformed.
FileResult<RoundState> loadRoundState(const TournamentStore &store);
/// The round state of the tournament `code` that a file's bytes hold, read as loadRoundState() reads it.
std::optional<RoundState> roundStateIn(const QByteArray &bytes, const QString &code);

} // namespace tornivo
