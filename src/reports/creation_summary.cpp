/*
 * Lists a new tournament's settings as label and value lines in a fixed order. Some lines depend
 * on the kind of tournament or on a setting, so the number of lines varies and a caller cannot
 * find a setting by its position.
 */
#include "reports/creation_summary.h"

#include "texts/fields.h"

namespace tornivo {

QStringList creationSummary(const Tournament &tournament, const Texts &texts)
{
    const TournamentSettings &settings = tournament.settings;
    QStringList lines{texts[Msg::CodeLabel] + tournament.code};
    if (tournament.isDouble())
        lines << texts[Msg::SecondCodeLabel] + tournament.partnerCode;
    lines << QString();
    if (tournament.semiDouble)
        lines << ' ' + texts[Msg::SemiDoubleTournament] + blanks(5) + texts[Msg::Yes];
    lines << texts[Msg::TournamentNameLabel] + settings.tournamentName << QString()
          << texts[Msg::MaxRoundsLabel] + QString::number(settings.maxRounds)
          << texts[Msg::MaxPlayersLabel] + QString::number(tournament.maxPlayers)
          << texts[Msg::RatingAdjustingLabel] + texts.yesOrNo(settings.ratingAdjusting)
          << texts[Msg::SanctionedLabel] + texts.yesOrNo(settings.sanctioned);
    // The officials and the event number are listed even when their fields are empty, which shows
    // the organiser what he has left out.
    if (settings.sanctioned) {
        lines << texts[Msg::EventNumberLabel] + settings.eventId
              << texts[Msg::HeadJudgeLabel] + settings.headJudge << texts[Msg::JudgeLabel] + settings.judge2
              << texts[Msg::JudgeLabel] + settings.judge3 << texts[Msg::OrganizerLabel] + settings.organizer;
    }
    lines << texts[Msg::PointConversionLabel] + texts.yesOrNo(settings.pointConversion);
    // Listed only when it is on, unlike point conversion above, which is also listed with a no.
    if (settings.ukScoring)
        lines << texts[Msg::UkScoringLabel] + texts[Msg::Yes];
    return lines;
}

} // namespace tornivo
