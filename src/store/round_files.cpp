#include "store/round_files.h"

#include "store/record_writer.h"

#include <algorithm>
#include <array>
#include <span>

namespace tornivo {

namespace {

/// Both result columns hold this for a match that ended 0-0, since zeros mean that it is outstanding.
constexpr int zeroZeroResult = 99;
constexpr double mostRoundPoints = 999;

enum Column { TableNumber, PlayerA, PlayerB, ResultA, ResultB, DrawnDuels, ColumnCount };
using TableColumns = std::array<int, ColumnCount>;

TableColumns columnsOf(const Match &match)
{
    MatchResult result = match.result.value_or(MatchResult());
    if (match.result && result.a == 0 && result.b == 0)
        result.a = result.b = zeroZeroResult;
    return {match.table, match.playerA, match.playerB, result.a, result.b, result.drawnDuels};
}

Match matchOf(const TableColumns &columns)
{
    Match match{columns[TableNumber], columns[PlayerA], columns[PlayerB]};
    const MatchResult result{columns[ResultA], columns[ResultB], columns[DrawnDuels]};
    if (result.a == zeroZeroResult && result.b == zeroZeroResult)
        match.result = MatchResult{0, 0, result.drawnDuels};
    else if (result != MatchResult())
        match.result = result;
    return match;
}

bool isSound(const Round &round, int playerCount)
{
    std::vector<bool> seated(playerCount + 1);
    for (const Match &match : round.matches) {
        for (const int player : {match.playerA, match.playerB}) {
            if (player < 1 || player > playerCount || seated[player])
                return false;
            seated[player] = true;
        }
        const MatchResult result = match.result.value_or(MatchResult());
        if (std::max(result.a, result.b) >= zeroZeroResult || result.drawnDuels > duelsInMatch)
            return false;
    }
    return true;
}

/// The values of the next line, each taken by `read`; nothing unless the line holds one for each round. One
/// more or fewer would move every later value to another round, table or player, and the next save would
/// keep it there.
template<typename Read>
auto lineOfRounds(RecordReader &reader, RoundFileShape shape, Read read)
    -> std::optional<std::vector<typename std::invoke_result_t<Read>::value_type>>
{
    std::vector<typename std::invoke_result_t<Read>::value_type> values;
    do {
        const auto value = read();
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    } while (!reader.atLineEnd());
    return std::ssize(values) == shape.maxRounds ? std::optional(std::move(values)) : std::nullopt;
}

/// Anything else after the last player's lines means that the players file has lost some of its players.
bool onlyZerosAreLeft(RecordReader &reader, RoundFileShape shape)
{
    while (!reader.atEnd()) {
        const auto line = lineOfRounds(reader, shape, [&reader] { return reader.number(); });
        if (!line || std::ranges::any_of(*line, [](double value) { return value != 0; }))
            return false;
    }
    return true;
}

/// Nothing if a value is not one that the file can hold, or a line does not hold one for each round.
std::optional<std::vector<int>> matchProgramValues(RecordReader &reader, RoundFileShape shape)
{
    std::vector<int> values;
    while (!reader.atEnd()) {
        const auto line = lineOfRounds(reader, shape, [&reader] { return reader.integer(0, capacity); });
        if (!line)
            return std::nullopt;
        values.insert(values.end(), line->begin(), line->end());
    }
    return values;
}

/// `values` are those of one table, column by column and round by round. A table without its number holds
/// nothing: the next save would drop whatever it held.
bool readTable(std::span<const int> values, int table, std::vector<Round> &rounds)
{
    for (size_t i = 0; i < rounds.size(); ++i) {
        TableColumns columns{};
        for (int column = 0; column < ColumnCount; ++column)
            columns[column] = values[column * rounds.size() + i];
        if (columns[TableNumber] == table)
            rounds[i].matches.push_back(matchOf(columns));
        else if (columns != TableColumns{})
            return false;
    }
    return true;
}

std::optional<std::vector<Round>> parseMatchProgram(RecordReader &reader, RoundFileShape shape)
{
    const std::optional<std::vector<int>> values = matchProgramValues(reader, shape);
    if (!values)
        return std::nullopt;
    const auto isZero = [](int value) { return value == 0; };
    // A file of zeros holds no round, whatever count of players it was written for: before the first draw
    // more players may have been enrolled since.
    if (std::ranges::all_of(*values, isZero))
        return std::vector<Round>();

    const auto tableSize = static_cast<size_t>(ColumnCount * shape.maxRounds);
    const auto tableCount = static_cast<size_t>(shape.playerCount / 2);
    const std::span<const int> tables(*values);
    // Anything after the last table means that the players file has lost some of its players.
    if (tables.size() < tableCount * tableSize
        || !std::ranges::all_of(tables.subspan(tableCount * tableSize), isZero))
        return std::nullopt;
    std::vector<Round> rounds(shape.maxRounds);
    for (size_t table = 1; table <= tableCount; ++table) {
        if (!readTable(tables.subspan((table - 1) * tableSize, tableSize), static_cast<int>(table), rounds))
            return std::nullopt;
    }

    // A round is drawn when its table 1 is, and the rounds after one that is not are not drawn either. So a
    // match in any of them cannot be told from damage, and the next save would drop it.
    const auto isUndrawn = [](const Round &round) { return !round.matchAt(1); };
    const auto firstUndrawn = std::ranges::find_if(rounds, isUndrawn);
    if (std::any_of(firstUndrawn, rounds.end(), [](const Round &round) { return !round.matches.empty(); }))
        return std::nullopt;
    rounds.erase(firstUndrawn, rounds.end());

    for (const Round &round : rounds) {
        if (!isSound(round, shape.playerCount) || (&round != &rounds.back() && !round.isComplete()))
            return std::nullopt;
    }
    return rounds;
}

bool readPlayerSchedule(RecordReader &reader, int player, RoundFileShape shape, std::vector<Round> &rounds)
{
    const auto opponents = lineOfRounds(reader, shape, [&reader] { return reader.integer(); });
    const auto points = lineOfRounds(reader, shape, [&reader] { return reader.number(); });
    if (!opponents || !points)
        return false;
    std::vector<ScheduleEntry> entries;
    for (size_t i = 0; i < opponents->size(); ++i) {
        const ScheduleEntry entry{(*opponents)[i], (*points)[i]};
        if (entry.opponent < 0 || entry.opponent == player
            || (entry.opponent > shape.playerCount && !entry.isBye()) || entry.roundPoints < 0
            || entry.roundPoints > mostRoundPoints)
            return false;
        entries.push_back(entry);
    }
    for (size_t i = 0; i < std::min(rounds.size(), entries.size()); ++i)
        rounds[i].setSchedule(player, entries[i]);
    return true;
}

} // namespace

QByteArray matchProgramBytes(const std::vector<Round> &rounds, RoundFileShape shape)
{
    std::vector<std::vector<TableColumns>> tables(shape.playerCount / 2,
                                                  std::vector<TableColumns>(shape.maxRounds));
    for (size_t i = 0; i < rounds.size(); ++i) {
        for (const Match &match : rounds[i].matches)
            tables.at(match.table - 1).at(i) = columnsOf(match);
    }

    RecordWriter writer;
    for (const std::vector<TableColumns> &byRound : tables) {
        for (int column = 0; column < ColumnCount; ++column) {
            for (const TableColumns &columns : byRound)
                writer.field(columns[column]);
            writer.endRecord();
        }
    }
    return writer.bytes();
}

QByteArray scheduleBytes(const std::vector<Round> &rounds, RoundFileShape shape)
{
    RecordWriter writer;
    std::vector<ScheduleEntry> entries(shape.maxRounds);
    for (int player = 1; player <= shape.playerCount; ++player) {
        for (size_t i = 0; i < rounds.size(); ++i)
            entries.at(i) = rounds[i].schedule(player);
        for (const ScheduleEntry &entry : entries)
            writer.field(entry.opponent);
        writer.endRecord();
        for (const ScheduleEntry &entry : entries)
            writer.field(entry.roundPoints);
        writer.endRecord();
    }
    return writer.bytes();
}

FileResult<std::vector<Round>> loadMatchProgram(const TournamentStore &store, RoundFileShape shape,
                                                FileKind kind)
{
    return store.parse(kind, [=](RecordReader &reader) { return parseMatchProgram(reader, shape); });
}

FileResult<std::vector<Round>> loadSchedule(const TournamentStore &store, RoundFileShape shape,
                                            std::vector<Round> rounds)
{
    return store.parse(FileKind::Schedule, [&](RecordReader &reader) -> std::optional<std::vector<Round>> {
        for (int player = 1; player <= shape.playerCount; ++player) {
            if (!readPlayerSchedule(reader, player, shape, rounds))
                return std::nullopt;
        }
        return onlyZerosAreLeft(reader, shape) ? std::optional(std::move(rounds)) : std::nullopt;
    });
}

QByteArray previousByesBytes(const std::vector<int> &players)
{
    RecordWriter writer;
    for (const int player : players)
        writer.record(player);
    return writer.bytes();
}

FileResult<std::vector<int>> loadPreviousByes(const TournamentStore &store)
{
    return store.parse(FileKind::PreviousByes, [](RecordReader &reader) -> std::optional<std::vector<int>> {
        std::vector<int> players;
        while (!reader.atEnd()) {
            const std::optional<int> player = reader.integer();
            if (!player)
                return std::nullopt;
            if (*player >= 1)
                players.push_back(*player);
        }
        return players;
    });
}

} // namespace tornivo
