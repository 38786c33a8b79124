#pragma once

#include "rounds/session.h"

namespace tornivo {

/// What a win and a draw usually count for in the Win Percentage tiebreakers.
inline constexpr int usualTiebreakerWin = 3;
inline constexpr int usualTiebreakerDraw = 1;

/// The point values of the Win Percentage tiebreakers, as they are shown and typed.
struct TiebreakerPoints {
    QString duelWin;
    QString duelDraw;
    QString matchWin;
    QString matchDraw;

    static TiebreakerPoints of(const TournamentSettings &settings);
    /// What either variant starts with: the points that a match earns, where they are fixed.
    static TiebreakerPoints usualFor(const TournamentSettings &settings);
};

struct TiebreakerChoice {
    TiebreakerMethod method = TiebreakerMethod::SumOfRatios;
    MatchWinVariant variant = MatchWinVariant::Own; ///< Taken only with Win Percentage.
    TiebreakerPoints points;                        ///< Likewise. What is no number counts as 0.
    bool ignoreBeforeCut = false;                   ///< Taken only while a cut stands.
};

/// Tells the organiser if not.
bool mayChangeTiebreakers(Session &session);

/// Saves the choice, and from tournament 1 of a double tournament gives it to tournament 2 as well: to
/// both tournaments or, if either's settings cannot be read or written, to neither. True if the choice is
/// made, as it is when the save failed only after its point of no return. A failure has been told to the
/// organiser, and the choice is then taken back.
bool changeTiebreakers(Session &session, const TiebreakerChoice &choice);

} // namespace tornivo
