/*
 * Turns the ranked standings into the text of the Top 8: a title, column headings and one row for
 * each player. Headings and rows are laid out by character position, so a changed width in one
 * must be followed in the other. Point conversion and win percentage decide the tiebreaker columns
 * in both, and a semi-double tournament adds a column at the right.
 */
#include "reports/top_eight.h"

#include "rounds/meetings.h"
#include "rounds/standings.h"
#include "texts/fields.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

int meetings(const Tournament &tournament, int player, int opponent)
{
    return static_cast<int>(roundsMet(tournament, player, opponent).size());
}

QString pointsColumn(const Tournament &tournament, const Standing &standing)
{
    const bool halfPoints = tournament.settings.halfPoints();
    const QString pad = blanks(halfPoints && standing.points < 10 ? 1 : 0);
    if (!tournament.semiDouble)
        return pad + pointsField(standing.points, halfPoints, 5);
    // The rating is the part carried in, so 15 points with a rating of 6 show as 15/ 9. This takes
    // six characters where the other form asks for a field of five.
    const double earned = standing.points - tournament.player(standing.player).rating;
    return pad + rightAligned(standing.points, 3) + '/' + rightAligned(earned, 2);
}

QString tiebreakerColumns(const Tournament &tournament, const Standing &standing)
{
    // The two figures of a semi-double tournament make its points column one wider.
    const int takenByPoints = tournament.semiDouble ? 1 : 0;
    if (!tournament.settings.pointConversion)
        return rightAligned(roundedText(standing.resistance), 9 - takenByPoints) + blanks(4);
    if (tournament.settings.usesWinPercentage()) {
        return blanks(2 - takenByPoints) + fixedText(standing.matchTiebreak, 4, 2) + ' '
               + fixedText(standing.ownDuelValue, 4, 2) + ' ' + fixedText(standing.duelTiebreak, 4, 2);
    }
    return blanks(3 - takenByPoints) + fixedText(standing.matchTiebreak * 100, 2, 3) + ' '
           + fixedText(standing.duelTiebreak * 100, 2, 3);
}

} // namespace

std::optional<QString> topEightTitle(const Tournament &tournament, const Texts &texts)
{
    // Tested first, so an unfinished tournament is provisional whichever half it is. The titles
    // below are for finished ones.
    if (!tournament.isOver())
        return texts[Msg::ProvisionalTop8]
               + (tournament.semiDouble ? ' ' + texts[Msg::SemiDoubleTournament] : QString());
    if (tournament.isTournament2)
        return texts[Msg::Top8OfTournament2];
    if (tournament.semiDouble)
        return texts[Msg::FinalResultOfSemiDouble];
    if (tournament.isTournament1())
        return std::nullopt;
    return texts[Msg::Top8];
}

QStringList topEightColumnHeadings(const Tournament &tournament, const Texts &texts)
{
    QStringList lines;
    if (!tournament.settings.pointConversion)
        lines = {texts[Msg::Top8PointGroups], texts[Msg::Top8PointColumns]};
    else if (tournament.settings.usesWinPercentage())
        lines = {texts[Msg::Top8PercentBanner], texts[Msg::Top8PercentGroups],
                 texts[Msg::Top8PercentColumns]};
    else
        lines = {texts[Msg::Top8RatioBanner], texts[Msg::Top8RatioGroups], texts[Msg::Top8RatioColumns]};
    // Stands above the rating that topEightRows() puts at the end of each row.
    if (tournament.semiDouble)
        lines.last() += " Carry";
    return lines;
}

QStringList topEightRows(const Tournament &tournament, const Texts &texts, int meetingsWidth)
{
    Standings top = rankedStandings(tournament);
    // Only ever shortens the list: 5 ranked players give 5 rows. A plain resize to 8 would add
    // blank standings.
    top.resize(std::min<size_t>(top.size(), topPlaces));

    QStringList rows;
    for (const Standing &standing : top) {
        const PlayerRecord &player = tournament.player(standing.player);
        const int first = top.front().player;
        // Counts rounds, not opponents, so meeting one of them twice adds 2. The loop includes the
        // player himself and relies on roundsMet() finding no round for that pair.
        int topMeetings = 0;
        for (const Standing &other : top)
            topMeetings += meetings(tournament, player.number, other.player);

        // The rank is the number of rows so far plus one. It is not padded, so a tenth place would
        // push its columns to the right.
        QString row = QString::number(rows.size() + 1) + rightAligned(player.number, 4) + blanks(2)
                      + nameField(player.name) + pointsColumn(tournament, standing)
                      + tiebreakerColumns(tournament, standing) + blanks(2);
        // The No. 1 gets a dash, since the question makes no sense for himself.
        row += player.number == first ? "-  " : texts.yesOrNo(meetings(tournament, player.number, first) > 0);
        row += rightAligned(topMeetings, meetingsWidth) + rightAligned(player.awardedByes, 5);
        if (tournament.semiDouble)
            row += rightAligned(player.rating, 7);
        rows << row;
    }
    return rows;
}

} // namespace tornivo
