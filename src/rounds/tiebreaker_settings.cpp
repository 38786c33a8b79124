/*
 * Checks whether the tiebreakers may be changed, turns the typed values into settings and saves
 * them. In tournament 1 of a double tournament, changeTiebreakers() first prepares the partner's
 * settings file, then changes the tournament in memory and hands both to one save, whose result
 * settle() judges.
 */
#include "rounds/tiebreaker_settings.h"

#include "rounds/conditions.h"
#include "store/settings_file.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

// Text that is no number counts as 0, and the rounded value is brought into the range from 0 to
// mostPointValue, so -2 is stored as 0.
int pointValue(const QString &typed)
{
    return std::clamp(roundToEven(parseNumber(typed).value_or(0)), 0, mostPointValue);
}

void applyChoice(TournamentSettings &settings, const TiebreakerChoice &choice)
{
    settings.tiebreakerMethod = choice.method;
    // With another method the stored variant and point values stay untouched, and are there again
    // when the organiser returns to Win Percentage.
    if (choice.method != TiebreakerMethod::WinPercentage)
        return;
    settings.matchWinVariant = choice.variant;
    settings.tbDuelWinPoints = pointValue(choice.points.duelWin);
    settings.tbDuelDrawPoints = pointValue(choice.points.duelDraw);
    settings.tbMatchWinPoints = pointValue(choice.points.matchWin);
    settings.tbMatchDrawPoints = pointValue(choice.points.matchDraw);
}

/// None if the partner's settings cannot be read, which is reported.
std::optional<FileChange> partnerChange(Session &session, const TiebreakerChoice &choice)
{
    // Writes nothing itself. The partner's file is loaded, given the choice and turned back into
    // bytes, so its other settings are kept.
    const TournamentStore partner = session.store().sibling(session.tournament().partnerCode);
    FileResult<SettingsFile> file = loadSettings(partner);
    if (!file) {
        session.prompter().warn(file.error().description);
        return std::nullopt;
    }
    applyChoice(file->settings, choice);
    return partner.replacement(FileKind::Settings, file->bytes());
}

} // namespace

TiebreakerPoints TiebreakerPoints::of(const TournamentSettings &settings)
{
    return {numberText(settings.tbDuelWinPoints), numberText(settings.tbDuelDrawPoints),
            numberText(settings.tbMatchWinPoints), numberText(settings.tbMatchDrawPoints)};
}

TiebreakerPoints TiebreakerPoints::usualFor(const TournamentSettings &settings)
{
    const QString win = numberText(usualTiebreakerWin);
    const QString draw = numberText(usualTiebreakerDraw);
    if (settings.ukScoring)
        return {win, draw, win, draw};
    return {win, draw, numberText(settings.matchWinPoints), numberText(settings.matchDrawPoints)};
}

bool mayChangeTiebreakers(Session &session)
{
    const Tournament &tournament = session.tournament();
    // The second condition is reached only if the first holds, so the organiser gets at most one
    // message.
    return requireOrTell(session, tournament.settings.pointConversion, Msg::NotForPointSystems)
           && requireOrWarn(session, !tournament.isTournament2, Msg::TiebreakersFixedInTournament2);
}

bool changeTiebreakers(Session &session, const TiebreakerChoice &choice)
{
    Tournament &tournament = session.tournament();
    const bool isTournament1 = tournament.isTournament1();
    // The two halves of a double tournament are counted alike, or their totals cannot be added up.
    FileChanges partner;
    if (isTournament1) {
        std::optional<FileChange> change = partnerChange(session, choice);
        // Leaves before anything in memory has changed, so there is nothing to take back.
        if (!change)
            return false;
        partner.push_back(std::move(*change));
    }

    // Copied before the first change, since settle() puts exactly this state back if the save does
    // not stand.
    const Tournament before = tournament;
    applyChoice(tournament.settings, choice);
    // Without a cut the flag is cleared, whatever the choice says. It belongs to this tournament
    // alone and is not passed on to the partner.
    tournament.ignoreBeforeCut = choice.ignoreBeforeCut && tournament.cutRound > 0;
    // Saved at once, and with the partner's settings in the same step, so that both halves of a double
    // tournament change or neither.
    return session.settle(before, session.save(std::move(partner))) == ChangeOutcome::Made;
}

} // namespace tornivo
