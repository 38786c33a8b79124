/*
 * Composes the lines of the status display from the tournament, which it only reads. Lines on the
 * semi-double, the tiebreakers, the cut, the rating average and the end of the tournament are
 * added only where they apply. Most figures are aligned to three characters directly behind their
 * label, so whether they stand in one column depends on the lengths of the label texts.
 */
#include "reports/status.h"

#include "store/data_directory.h"
#include "texts/fields.h"

namespace tornivo {

namespace {

/// Over the players who are not deleted; 0 if there are none.
int ratingAverage(const Tournament &tournament)
{
    int sum = 0;
    // Deleted players add 0 here and are taken out of the count below. Both have to leave out the
    // same players, or the average is skewed.
    for (const PlayerRecord &player : tournament.players)
        sum += player.status.isDeleted() ? 0 : player.rating;
    const int count = tournament.playerCount() - tournament.deletedCount();
    // Integer division drops the fraction: 1500 and 1601 give 1550. The test prevents a division
    // by zero when there are no players or all are deleted.
    return count > 0 ? sum / count : 0;
}

QString tiebreakersLine(const TournamentSettings &settings, const Texts &texts)
{
    if (!settings.usesWinPercentage())
        return texts[Msg::StatusSumOfRatios];
    return texts[Msg::StatusTiebreakers]
           + (settings.matchWinVariant == MatchWinVariant::Own ? "KVR Win %" : "DCI Win %");
}

} // namespace

QString statusDirectory(const QString &dataDirectory)
{
    constexpr int shownLength = 35;
    // A path of 35 characters or fewer is shown whole, as right() then returns the full string.
    return directoryText(dataDirectory).right(shownLength).toLower();
}

QStringList statusLines(const Tournament &tournament, const Texts &texts)
{
    const TournamentSettings &settings = tournament.settings;
    const int current = tournament.currentRound();
    const auto figure = [](int value) { return rightAligned(value, 3); };

    // The code ends where the figures below it end, in every language, however long its label is.
    constexpr int codeColumn = 23;
    QStringList lines{' ' + settings.tournamentName,
                      leftAligned(texts[Msg::TournamentCode], codeColumn) + tournament.code};
    if (tournament.semiDouble)
        lines << ' ' + texts[Msg::SemiDoubleTournament];
    if (settings.pointConversion)
        lines << tiebreakersLine(settings, texts);
    // Before the first round the current round is 0 and there is no round to look up, so the
    // outstanding matches are given as 0 without asking for one.
    lines << texts[Msg::StatusRounds] + blanks(7) + figure(settings.rounds)
          << texts[Msg::StatusCurrentRound] + blanks(9) + figure(current)
          << texts[Msg::StatusCompletedRound] + figure(tournament.completedRound())
          << texts[Msg::StatusOutstanding]
                 + figure(current > 0 ? tournament.round(current).outstandingCount() : 0)
          << texts[Msg::StatusPlayers] + QString::number(capacity) + "):"
          << texts[Msg::StatusActive] + figure(tournament.activeCount())
          << texts[Msg::StatusEnrolled] + figure(tournament.playerCount())
          << texts[Msg::StatusDeleted] + figure(tournament.deletedCount())
          << texts[Msg::StatusDropped] + figure(tournament.droppedCount());
    // The label and the round are padded to 24 characters together, so the size of the cut begins
    // at a fixed place.
    if (settings.cutSize > 0)
        lines << leftAligned(texts[Msg::StatusCut] + figure(tournament.cutRound), 24)
                     + figure(settings.cutSize);
    // A semi-double is left out because its ratings are carried points, whose average would say
    // nothing about strength. An average of 0, as with no players, gives no line either.
    if (const int average = ratingAverage(tournament);
        settings.ratingAdjusting && !tournament.semiDouble && average > 0)
        lines << texts[Msg::StatusRatingAverage] + rightAligned(average, 4);
    if (tournament.isOver())
        lines << texts[Msg::StatusOver];
    return lines;
}

} // namespace tornivo
