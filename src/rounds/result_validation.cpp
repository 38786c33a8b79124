/*
 * Judges whether a match can end with given scores under the tournament's settings, without
 * changing anything. resultPairAllowed holds the rules for the pair, and the other checks of
 * scores build on it.
 */
#include "rounds/result_validation.h"

#include <algorithm>

namespace tornivo {

namespace {

constexpr int mostPoints = 20;

/// Whether up to three duels, at 3 points for a win and 1 each for a draw, can give these points.
bool duelsCanGive(int a, int b)
{
    constexpr int winPoints = 3;
    // A drawn duel gives each side 1 point, so there are at most min(a, b) of them, and the rest
    // must be wins. 4 - 1 fits with one draw and one win; 6 - 6 would take at least four duels.
    for (int drawn = 0; drawn <= std::min(a, b); ++drawn) {
        const bool restIsWins = (a - drawn) % winPoints == 0 && (b - drawn) % winPoints == 0;
        if (restIsWins && drawn + (a + b - 2 * drawn) / winPoints <= duelsInMatch)
            return true;
    }
    return false;
}

} // namespace

bool validatesResults(const TournamentSettings &settings)
{
    return settings.pointConversion || settings.pointValidation();
}

bool resultPairAllowed(const TournamentSettings &settings, int a, int b)
{
    if (std::min(a, b) < 0 || std::max(a, b) > mostPoints)
        return false;
    if (settings.pointConversion)
        return std::max(a, b) <= duelsToWin && a + b <= duelsInMatch;
    return !settings.pointValidation() || duelsCanGive(a, b);
}

bool scoreAllowed(const TournamentSettings &settings, int score)
{
    for (int other = 0; other <= mostPoints; ++other) {
        if (resultPairAllowed(settings, score, other))
            return true;
    }
    return false;
}

bool resultAllowed(const TournamentSettings &settings, MatchResult result)
{
    if (!resultPairAllowed(settings, result.a, result.b))
        return false;
    // After 1 - 0 in duels, up to two more can have been drawn.
    const int duelsLeft = settings.pointConversion ? duelsInMatch - result.a - result.b : 0;
    return result.drawnDuels >= 0 && result.drawnDuels <= duelsLeft;
}

} // namespace tornivo
