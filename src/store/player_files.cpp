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

template<typename Record>
FileResult<std::vector<Record>> loadRecords(const TournamentStore &store, FileKind kind,
                                            std::optional<Record> (*parseRecord)(RecordReader &, int))
{
    return store.parse(kind, [=](RecordReader &reader) -> std::optional<std::vector<Record>> {
        std::vector<Record> records;
        for (int position = 1; position <= capacity && !reader.atEnd(); ++position) {
            std::optional<Record> record = parseRecord(reader, position);
            if (!record)
                return std::nullopt;
            records.push_back(std::move(*record));
        }
        return records;
    });
}

} // namespace

QByteArray playersBytes(const std::vector<PlayerRecord> &players)
{
    RecordWriter writer;
    for (const PlayerRecord &player : players) {
        writer.record(player.number, player.name, player.rating, player.status.code(), player.rankingId,
                      player.memberNumber, player.awardedByes);
    }
    return writer.bytes();
}

FileResult<std::vector<PlayerRecord>> loadPlayers(const TournamentStore &store)
{
    return loadRecords(store, FileKind::Players, parsePlayer);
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
    return loadRecords(store, FileKind::PreRegistrations, parsePreRegistration);
}

} // namespace tornivo
