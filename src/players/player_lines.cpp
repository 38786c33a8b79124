/*
 * Builds the fixed-width line for an enrolled or pre-registered player. Both kinds share
 * dataColumns, so that their member numbers, ratings and byes stand under each other in one list,
 * and a column that does not apply is filled with blanks rather than dropped.
 */
#include "players/player_lines.h"

#include "texts/fields.h"

namespace tornivo {

namespace {

constexpr int numberWidth = 4;
constexpr int figureWidth = 5;

QString dataColumns(const Tournament &tournament, const QString &memberNumber, int rating, int awardedByes)
{
    const QString member = tournament.settings.sanctioned ? memberNumber : QString();
    // A member number that fills its field would run into the player's number. The byes can spare a blank.
    const int gap = member.size() < maxMemberNumberLength ? 0 : 1;
    // Both layouts are 18 characters wide: normally 0 + 8 + 5 + 5, and with a member number of 8
    // characters 1 + 8 + 5 + 4.
    return blanks(gap) + rightAligned(member, maxMemberNumberLength)
           + (tournament.usesRatings() ? rightAligned(rating, figureWidth) : blanks(figureWidth))
           + rightAligned(awardedByes, figureWidth - gap);
}

} // namespace

QString enrolledLine(const Tournament &tournament, const PlayerRecord &player, const Texts &texts)
{
    const QString start = nameField(player.name) + rightAligned(player.number, numberWidth);
    if (player.status.isDeleted())
        return start + ' ' + texts[Msg::Deleted];
    if (player.status.hasDroppedOut())
        return start + ' ' + texts[Msg::DroppedOut] + " / " + QString::number(player.status.dropOutRound());
    return start + dataColumns(tournament, player.memberNumber, player.rating, player.awardedByes);
}

QString preRegistrationLine(const Tournament &tournament, const PreRegistration &entry)
{
    // Blanks stand where an enrolled player has his number.
    return nameField(entry.name) + blanks(numberWidth)
           + dataColumns(tournament, entry.memberNumber, entry.rating, entry.awardedByes);
}

} // namespace tornivo
