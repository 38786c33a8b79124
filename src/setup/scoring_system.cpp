/*
 * Translates between the ScoringSystem enum and the two flags that hold it in the settings, and
 * supplies the points a system starts with. setUsualPoints reads the system back from those flags,
 * so a caller that changes the system has to call setScoringSystem first.
 */
#include "setup/scoring_system.h"

#include "rounds/tiebreaker_settings.h"

namespace tornivo {

namespace {

/// A point system has none, and without them every win percentage would be 0.
void supplyTiebreakerPoints(TournamentSettings &settings)
{
    // One value other than 0 is enough to leave all four as they are.
    if (settings.tbDuelWinPoints != 0 || settings.tbDuelDrawPoints != 0 || settings.tbMatchWinPoints != 0
        || settings.tbMatchDrawPoints != 0)
        return;
    settings.tbDuelWinPoints = settings.tbMatchWinPoints = usualTiebreakerWin;
    settings.tbDuelDrawPoints = settings.tbMatchDrawPoints = usualTiebreakerDraw;
}

} // namespace

ScoringSystem scoringSystemOf(const TournamentSettings &settings)
{
    // Tested first because setScoringSystem turns pointConversion on for Uk too, so that flag
    // alone cannot tell Uk from Conversion.
    if (settings.ukScoring)
        return ScoringSystem::Uk;
    return settings.pointConversion ? ScoringSystem::Conversion : ScoringSystem::Points;
}

void setScoringSystem(TournamentSettings &settings, ScoringSystem system)
{
    settings.pointConversion = system != ScoringSystem::Points;
    settings.ukScoring = system == ScoringSystem::Uk;
    settings.tiebreakerMethod =
        settings.pointConversion ? TiebreakerMethod::WinPercentage : TiebreakerMethod::SumOfRatios;
    if (settings.pointConversion)
        supplyTiebreakerPoints(settings);
}

void setUsualPoints(TournamentSettings &settings)
{
    // All six are cleared first, so a case names only what differs from 0; under Uk all six stay 0
    // and the bye gets 10.
    settings.duelWinPoints = settings.duelUnfinishedPoints = 0;
    settings.matchWinPoints = settings.matchUnfinishedPoints = 0;
    settings.duelDrawPoints = settings.matchDrawPoints = 0;
    switch (scoringSystemOf(settings)) {
    case ScoringSystem::Points:
        settings.duelWinPoints = 3;
        settings.duelDrawPoints = 1;
        settings.byePoints = 6;
        break;
    case ScoringSystem::Conversion:
        settings.matchWinPoints = 3;
        settings.matchDrawPoints = 1;
        settings.byePoints = 3;
        break;
    case ScoringSystem::Uk: settings.byePoints = 10; break;
    }
}

} // namespace tornivo
