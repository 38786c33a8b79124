#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

#include <algorithm>
#include <vector>

namespace tornivo {

/// The players who are not deleted, in number order.
std::vector<PlayerRecord> rosterByNumber(const Tournament &tournament);
/// The same by name; namesakes in number order.
std::vector<PlayerRecord> rosterByName(const Tournament &tournament);
/// The same, highest rating first; equals in number order.
std::vector<PlayerRecord> rosterByRating(const Tournament &tournament);

/// The players or pre-registrations that have awarded byes, fewest first; equals keep their order.
template<typename Record>
std::vector<Record> withAwardedByes(std::vector<Record> records)
{
    std::erase_if(records, [](const Record &record) { return record.awardedByes < 1; });
    std::ranges::stable_sort(records, {}, &Record::awardedByes);
    return records;
}

/// Why a player no longer takes part; empty for one who does. One who left after a round later than
/// `lastDropOutRound` is called removed.
QString remarkOn(const PlayerRecord &player, const Texts &texts, int lastDropOutRound = roundLimit);

} // namespace tornivo
