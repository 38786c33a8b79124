/*
 * Turns players and pre-registrations into comma-separated records and back. For each of the two,
 * the writer and the parser name the same fields in the same order; the reader finds fields by
 * position alone, so a change to one needs the same change in the other. Loading hands a reader to
 * parseRecords, which calls the matching parser until the content or the capacity ends. One bad
 * record fails the whole list.
 */
#include "store/player_files.h"

#include "store/record_writer.h"

namespace tornivo {

namespace {

std::optional<PlayerRecord> parsePlayer(RecordReader &reader, int position)
{
    const std::optional<int> number = reader.integer();
    const std::optional<QString> name = reader.text();
    const std::optional<int> rating = reader.integer();
    const std::optional<PlayerStatus> status = PlayerStatus::fromCode(reader.integer().value_or(-1));
    const std::optional<int> rankingId = reader.integer();
    const std::optional<QString> memberNumber = reader.text();
    const std::optional<int> awardedByes = reader.integer(0, roundLimit);
    // The number must be the record's place in the file, or 0, which stands for that place: the
    // third record may say 3 or 0, but 4 is refused. A number that could not be read equals
    // neither, and is refused too.
    if ((number != position && number != 0) || !name || !rating || !status || !rankingId || !memberNumber
        || !awardedByes)
        return std::nullopt;
    return PlayerRecord{position, *name, *rating, *status, *rankingId, *memberNumber, *awardedByes};
}

std::optional<PreRegistration> parsePreRegistration(RecordReader &reader, int /*position*/)
{
    const std::optional<QString> name = reader.text();
    const std::optional<int> rating = reader.integer();
    const std::optional<int> rankingId = reader.integer();
    const std::optional<QString> memberNumber = reader.text();
    const std::optional<int> awardedByes = reader.integer(0, roundLimit);
    if (!name || !rating || !rankingId || !memberNumber || !awardedByes)
        return std::nullopt;
    return PreRegistration{*name, *rating, *rankingId, *memberNumber, *awardedByes};
}

/// The records as far as the capacity.
template<typename Record>
std::optional<std::vector<Record>> parseRecords(RecordReader &reader,
                                                std::optional<Record> (*parseRecord)(RecordReader &, int))
{
    std::vector<Record> records;
    // Stopping at the capacity leaves the reader in front of the next record, so the caller can
    // still ask whether more follow.
    for (int position = 1; position <= capacity && !reader.atEnd(); ++position) {
        std::optional<Record> record = parseRecord(reader, position);
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

} // namespace

QByteArray playersBytes(const std::vector<PlayerRecord> &players)
{
    RecordWriter writer;
    for (const PlayerRecord &player : players) {
        // The number goes out as stored, so unless it is 0 it must equal the player's place in the
        // list, counted from 1, or parsePlayer refuses the file.
        writer.record(player.number, player.name, player.rating, player.status.code(), player.rankingId,
                      player.memberNumber, player.awardedByes);
    }
    return writer.bytes();
}

FileResult<PlayersFile> loadPlayers(const TournamentStore &store)
{
    return store.parse(FileKind::Players, [](RecordReader &reader) -> std::optional<PlayersFile> {
        std::optional<std::vector<PlayerRecord>> players = parseRecords(reader, parsePlayer);
        if (!players)
            return std::nullopt;
        // The records all parsed, so a reader not at its end means that the capacity stopped the
        // loop.
        return PlayersFile{std::move(*players), !reader.atEnd()};
    });
}

QByteArray preRegistrationsBytes(const std::vector<PreRegistration> &preRegistrations)
{
    RecordWriter writer;
    for (const PreRegistration &entry : preRegistrations)
        writer.record(entry.name, entry.rating, entry.rankingId, entry.memberNumber, entry.awardedByes);
    return writer.bytes();
}

FileResult<std::vector<PreRegistration>> loadPreRegistrations(const TournamentStore &store)
{
    return store.parse(FileKind::PreRegistrations,
                       [](RecordReader &reader) { return parseRecords(reader, parsePreRegistration); });
}

} // namespace tornivo
