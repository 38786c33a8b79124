/*
 * Turns the result of a match into round points and records them. The points are worked out once
 * from each side's view, with the scores exchanged, and storeMatchResult writes them to both
 * players' schedules along with the result, so that match and schedules agree.
 */
#include "rounds/scoring.h"

namespace tornivo {

namespace {

constexpr double ukMatchPoints = 10;

/// The winner's part of the ten points that UK scoring shares out.
double ukWinnerPoints(int won, int lost, int drawnDuels)
{
    if (won == 2 && lost == 0 && drawnDuels == 0)
        return 10;
    if (won == 2 && lost == 0 && drawnDuels == 1)
        return 9;
    // Any other win gives 7, such as 1 - 0, or 2 - 0 with more than one drawn duel. The loser then
    // gets the remaining 3.
    return won == 2 && lost == 1 ? 8 : 7;
}

double pointsOfSide(const TournamentSettings &settings, int own, int other, int drawnDuels)
{
    if (!settings.pointConversion)
        return own;
    if (settings.ukScoring) {
        if (own == other)
            return ukMatchPoints / 2;
        return own > other ? ukWinnerPoints(own, other, drawnDuels)
                           : ukMatchPoints - ukWinnerPoints(other, own, drawnDuels);
    }
    // Both sides get the points for drawn duels, and the loser keeps those for the duels won.
    const double duelPoints = own * settings.duelWinPoints + drawnDuels * settings.duelDrawPoints;
    if (own == other)
        return duelPoints + settings.matchDrawPoints;
    return own > other ? duelPoints + settings.matchWinPoints : duelPoints;
}

} // namespace

RoundPoints computeRoundPoints(const TournamentSettings &settings, MatchResult result)
{
    return {pointsOfSide(settings, result.a, result.b, result.drawnDuels),
            pointsOfSide(settings, result.b, result.a, result.drawnDuels)};
}

void storeMatchResult(Tournament &tournament, int round, int table, MatchResult result)
{
    Round &played = tournament.round(round);
    // The table must be in use in that round.
    Match &match = *played.matchAt(table);
    const RoundPoints points = computeRoundPoints(tournament.settings, result);
    match.result = result;
    played.setSchedule(match.playerA, {match.playerB, points.a});
    played.setSchedule(match.playerB, {match.playerA, points.b});
}

} // namespace tornivo
