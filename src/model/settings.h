#pragma once

#include "model/language.h"

#include <QString>

namespace tornivo {

/// The characters of a tournament's code.
inline constexpr int codeLength = 4;
/// The most players a tournament holds.
inline constexpr int capacity = 998;
/// The digits of a player's or a table's number.
inline constexpr int numberLength = 3;
/// The most Swiss rounds a tournament can be created for.
inline constexpr int roundLimit = 20;
/// A match is the best of so many duels.
inline constexpr int duelsInMatch = 3;

enum class TiebreakerMethod { SumOfRatios = 0, WinPercentage = 1 };

/// How the opponents' match-win percentage is worked out.
enum class MatchWinVariant { Own = 0, SanctioningBody = 1 };

struct TournamentSettings {
    QString tournamentName;
    QString numberingSystem; ///< What the sanctioning body calls its member numbers.
    int rounds = 0;
    bool pointConversion = false; ///< Results are duels, converted to points; otherwise they are points.
    int maxDuels = 0;
    int duelWinPoints = 0;
    double duelDrawPoints = 0;
    int duelUnfinishedPoints = 0;
    int byePoints = 0;
    int maxRounds = 0; ///< Fixed at creation: the round files have a column for each.
    bool ratingAdjusting = false;
    bool sanctioned = false;
    int nextJoeSerial = 0;
    int nextTempSerial = 0;
    QString eventId;
    int matchWinPoints = 0;
    double matchDrawPoints = 0;
    int matchUnfinishedPoints = 0;
    bool ukScoring = false; ///< Implies pointConversion.
    int orderedPairingCount = 0;
    Language language = Language::English;
    int cutSize = 0; ///< Players kept by the last cut; 0 without a cut.
    QString headJudge;
    QString judge2;
    QString judge3;
    QString organizer;
    TiebreakerMethod tiebreakerMethod = TiebreakerMethod::SumOfRatios;
    int tbDuelWinPoints = 0;
    int tbDuelDrawPoints = 0;
    MatchWinVariant matchWinVariant = MatchWinVariant::Own;
    int tbMatchWinPoints = 0;
    int tbMatchDrawPoints = 0;

    bool halfPoints() const { return duelDrawPoints == 0.5 || matchDrawPoints == 0.5; }

    /// A point system of 3-1-0, whose results can be checked against what three duels can give.
    bool pointValidation() const
    {
        return !pointConversion && duelWinPoints == 3 && duelDrawPoints == 1 && duelUnfinishedPoints == 0;
    }

    bool usesWinPercentage() const
    {
        return pointConversion && tiebreakerMethod == TiebreakerMethod::WinPercentage;
    }

    bool operator==(const TournamentSettings &) const = default;
};

} // namespace tornivo
