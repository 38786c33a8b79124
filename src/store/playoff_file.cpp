/*
 * Stores a playoff bracket as its size and then a fixed grid of 16 slots by 4 rounds, three
 * numbers to a cell. Writer and parser walk the grid in the same order, slots outside and rounds
 * inside, and find a cell's match through matchAtSlot. Cells beyond a smaller bracket are written
 * and read all the same, which keeps the layout alike for every size.
 */
#include "store/playoff_file.h"

#include "store/record_writer.h"

namespace tornivo {

namespace {

// The file holds the largest bracket slot by slot: for each round a match number, a player and his games.
// A match takes two slots, and its number stands in the first.
constexpr size_t slotCount = 16;
constexpr size_t roundCount = 4;

// Slots 2k and 2k + 1 share match k, so slot 5 holds playerB of match 2. Gives null where the
// bracket has no such match.
template<typename Bracket>
auto *matchAtSlot(Bracket &bracket, size_t round, size_t slot)
{
    const bool exists = round < bracket.rounds.size() && slot / 2 < bracket.rounds[round].size();
    return exists ? &bracket.rounds[round][slot / 2] : nullptr;
}

std::optional<PlayoffBracket> parseBracket(RecordReader &reader, int playerCount)
{
    const int size = reader.integer().value_or(0);
    if (!PlayoffBracket::isValidSize(size))
        return std::nullopt;

    PlayoffBracket bracket = PlayoffBracket::ofSize(size);
    for (size_t slot = 0; slot < slotCount; ++slot) {
        for (size_t round = 0; round < roundCount; ++round) {
            // Only checked for its range: the bracket keeps the match numbers it got from ofSize.
            const std::optional<int> number = reader.integer(0, size);
            const std::optional<int> player = reader.integer(0, playerCount);
            const std::optional<int> games = reader.integer(0, playoffNotPlayed);
            if (!number || !player || !games)
                return std::nullopt;
            if (PlayoffMatch *match = matchAtSlot(bracket, round, slot)) {
                (slot % 2 == 0 ? match->playerA : match->playerB) = *player;
                (slot % 2 == 0 ? match->gamesA : match->gamesB) = *games;
            }
        }
    }
    return bracket;
}

} // namespace

QByteArray playoffBracketBytes(const PlayoffBracket &bracket)
{
    RecordWriter writer;
    writer.record(bracket.size());
    for (size_t slot = 0; slot < slotCount; ++slot) {
        for (size_t round = 0; round < roundCount; ++round) {
            const PlayoffMatch *found = matchAtSlot(bracket, round, slot);
            // The defaults fill a cell without a match, and must lie within the ranges that
            // parseBracket checks there too.
            const PlayoffMatch match = found ? *found : PlayoffMatch();
            if (slot % 2 == 0)
                writer.record(match.number).record(match.playerA).record(match.gamesA);
            else
                writer.record(0).record(match.playerB).record(match.gamesB);
        }
    }
    return writer.bytes();
}

FileResult<PlayoffBracket> loadPlayoffBracket(const TournamentStore &store, int playerCount)
{
    return store.parse(FileKind::Playoff,
                       [=](RecordReader &reader) { return parseBracket(reader, playerCount); });
}

} // namespace tornivo
