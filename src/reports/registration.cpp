/*
 * Builds the lists from which a player or pre-registration is picked by name, and the data sheet
 * of a single player. The three lists share linesByName(), which ties each line to the place of
 * its record, so that a chosen line leads back to the right one. playerDataLines() puts the sheet
 * together from smaller helpers and leaves out lines that do not apply to the tournament or to the
 * player's status.
 */
#include "reports/registration.h"

#include "players/player_lines.h"
#include "rounds/standings.h"
#include "texts/fields.h"
#include "texts/name_order.h"
#include "texts/numbers.h"

#include <algorithm>
#include <numeric>

namespace tornivo {

namespace {

// Sorts indexes instead of records, so the original place survives the sort. With "Moss" stored
// before "Abel", the order becomes 1, 0 and the lines are Abel with record 2 and Moss with record
// 1. For players this is the player number only as long as they are stored by number without gaps.
// Namesakes keep their stored order.
template<typename Record, typename Format>
std::vector<RecordLine> linesByName(const std::vector<Record> &records, Format format)
{
    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, nameLess, [&](int index) { return records[index].name; });
    std::vector<RecordLine> lines;
    for (const int index : order)
        lines.push_back({format(records[index]), index + 1});
    return lines;
}

QString dataLine(const QString &label, const QString &value)
{
    constexpr int labelWidth = 16;
    return leftAligned(label, labelWidth) + value;
}

// Whole numbers use this overload too, by conversion to double.
QString dataLine(const QString &label, double value)
{
    return dataLine(label, numberText(value));
}

Msg statusName(PlayerStatus status)
{
    if (status.isActive())
        return Msg::Active;
    if (status.isDeleted())
        return Msg::Deleted;
    // What is neither active, deleted nor cut is taken to have dropped out, so a new status would
    // need its own test before this line.
    return status.hasMissedCut() ? Msg::MissedTheCut : Msg::DroppedOut;
}

// Counts the byes in completed rounds and takes off the awarded ones. Awarded byes may exceed
// those received so far: 1 bye with 2 awarded would give -1, hence the lower limit of 0.
int regularByes(const Tournament &tournament, const PlayerRecord &player)
{
    int byes = 0;
    for (int round = tournament.completedRound(); round > 0; --round)
        byes += tournament.round(round).schedule(player.number).isBye();
    return std::max(byes - player.awardedByes, 0);
}

QStringList ratingLines(const Tournament &tournament, const PlayerRecord &player, const Texts &texts)
{
    QStringList lines;
    if (tournament.usesRatings())
        lines << dataLine(tournament.semiDouble ? "Carried points" : texts[Msg::RatingLabel], player.rating);
    // In a semi-double the line appears only for a player who has an id; otherwise a missing id is
    // shown as "none".
    if (tournament.settings.ratingAdjusting && (player.rankingId > 0 || !tournament.semiDouble))
        lines << dataLine("BTQ System Id",
                          player.rankingId > 0 ? numberText(player.rankingId) : texts[Msg::None]);
    return lines;
}

QStringList activePlayerLines(const Tournament &tournament, int number, const Texts &texts)
{
    QStringList lines;
    if (tournament.currentRound() > 0 && !tournament.isOver()) {
        // The pointer is null for a player without a match in the latest round, and then there is
        // no table line.
        if (const Match *match = tournament.latestRound().matchOf(number))
            lines << dataLine(texts[Msg::CurrentTableLabel], match->table);
    }
    if (tournament.completedRound() > 0) {
        const Standings standings = rankedStandings(tournament);
        // The rank is the position in the sorted standings, so index 3 gives rank 4 and players
        // with equal points still get different ranks. The entry is used directly, so the player
        // must be in the standings; the caller asks for active players only.
        const auto own = std::ranges::find(standings, number, &Standing::player);
        lines << dataLine(texts[Msg::CurrentRankLabel], static_cast<int>(own - standings.begin()) + 1)
              << dataLine(texts[Msg::CurrentPointsLabel], own->points);
    }
    return lines;
}

} // namespace

std::vector<RecordLine> enrolledLines(const Tournament &tournament, const Texts &texts)
{
    return linesByName(tournament.players,
                       [&](const PlayerRecord &player) { return enrolledLine(tournament, player, texts); });
}

std::vector<RecordLine> preRegistrationLines(const Tournament &tournament)
{
    return linesByName(tournament.preRegistrations,
                       [&](const PreRegistration &entry) { return preRegistrationLine(tournament, entry); });
}

std::vector<RecordLine> playerNameLines(const Tournament &tournament)
{
    return linesByName(tournament.players, [](const PlayerRecord &player) { return player.name; });
}

QStringList playerDataLines(const Tournament &tournament, int number, const Texts &texts)
{
    // The number must belong to an existing player; it is not checked here.
    const PlayerRecord &player = tournament.player(number);
    QStringList lines{dataLine(texts[Msg::Name], player.name), dataLine(texts[Msg::PlayerNumber], number),
                      dataLine("Status", texts[statusName(player.status)])};
    // The label is the name of the numbering system in use, not a fixed text.
    if (tournament.settings.sanctioned && !player.memberNumber.isEmpty())
        lines << dataLine(tournament.settings.numberingSystem, player.memberNumber);
    lines << ratingLines(tournament, player, texts)
          << dataLine(texts[Msg::AwardedByesLabel], player.awardedByes)
          << dataLine(texts[Msg::RegularByesLabel], regularByes(tournament, player));
    if (player.status.isActive())
        lines << activePlayerLines(tournament, number, texts);
    return lines;
}

} // namespace tornivo
