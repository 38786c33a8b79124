/*
 * Turns a tournament's round state into the nine lines of its file and back. The lines carry no
 * labels, only a fixed order, so bytes() and parseRoundState() must change together. Both ways of
 * loading go through parseRoundState(), which reads line by line, normalises the partner's code
 * and lets isSound() judge the values together, so a caller gets a consistent state or nothing.
 */
#include "store/round_state_file.h"

#include "store/record_writer.h"

namespace tornivo {

namespace {

constexpr int tournament2Role = 2;

// With currentRound 5 and completedRound 4, a cutRound of 4 passes and one of 5 fails.
// resultsRound is held to roundLimit alone, so it may exceed currentRound.
bool isSound(const RoundState &state, const QString &code)
{
    const auto isRound = [](int round, int latest) { return round >= 0 && round <= latest; };
    return isRound(state.completedRound, state.currentRound) && isRound(state.resultsRound, roundLimit)
           && isRound(state.cutRound, state.completedRound)
           && (isWellFormedCode(state.partnerCode) || state.partnerCode.trimmed().isEmpty())
           && (!state.isTournament2 || state.toTournament(code).isDouble());
}

std::optional<RoundState> parseRoundState(RecordReader &reader, const QString &code)
{
    // A second value on a line would be taken for the next line's, and the last line's would be dropped.
    const auto alone = [&reader]<typename Value>(std::optional<Value> value) {
        return reader.atLineEnd() ? value : std::nullopt;
    };
    const std::optional<int> currentRound = alone(reader.integer(0, roundLimit));
    const std::optional<int> completedRound = alone(reader.integer());
    const std::optional<int> maxPlayers = alone(reader.integer(0, capacity));
    const std::optional<QString> partnerCode = alone(reader.text());
    // An unreadable role becomes -1, which the check below refuses like any number but 0 and 2.
    const int role = alone(reader.integer()).value_or(-1);
    if (!currentRound || !completedRound || !maxPlayers || !partnerCode
        || (role != 0 && role != tournament2Role))
        return std::nullopt;

    // Each call takes whatever line comes next, so the four below must keep the file's order. Past
    // the end they give 0, hence round 0 or a flag not set.
    const auto laterLine = [&] { return reader.atEnd() ? std::optional(0) : alone(reader.integer()); };
    const std::optional<int> resultsRound = laterLine();
    const std::optional<int> cutRound = laterLine();
    const std::optional<int> semiDouble = laterLine();
    const std::optional<int> ignoreBeforeCut = laterLine();
    if (!resultsRound || !cutRound || !semiDouble || !ignoreBeforeCut)
        return std::nullopt;

    // The partner's code is cut or padded to codeLength before it is judged: a blank one passes,
    // but one that is too short keeps its padding and is refused.
    const RoundState state{
        .currentRound = *currentRound,
        .completedRound = *completedRound,
        .maxPlayers = *maxPlayers,
        .partnerCode = partnerCode->leftJustified(codeLength, ' ', true).toUpper(),
        .isTournament2 = role == tournament2Role,
        .resultsRound = *resultsRound,
        .cutRound = *cutRound,
        .semiDouble = *semiDouble == 1,
        .ignoreBeforeCut = *ignoreBeforeCut == 1,
    };
    return isSound(state, code) ? std::optional(state) : std::nullopt;
}

} // namespace

RoundState RoundState::of(const Tournament &tournament)
{
    return {
        .currentRound = tournament.currentRound(),
        .completedRound = tournament.completedRound(),
        .maxPlayers = tournament.maxPlayers,
        .partnerCode = tournament.partnerCode,
        .isTournament2 = tournament.isTournament2,
        .resultsRound = tournament.resultsRound(),
        .cutRound = tournament.cutRound,
        .semiDouble = tournament.semiDouble,
        .ignoreBeforeCut = tournament.ignoreBeforeCut,
    };
}

QByteArray RoundState::bytes() const
{
    RecordWriter writer;
    writer.record(currentRound).record(completedRound).record(maxPlayers);
    // Without a partner this line is codeLength spaces, which isSound() accepts as blank.
    writer.record(partnerCode.leftJustified(codeLength)).record(isTournament2 ? tournament2Role : 0);
    writer.record(resultsRound).record(cutRound).record(semiDouble).record(ignoreBeforeCut);
    return writer.bytes();
}

Tournament RoundState::toTournament(const QString &code) const
{
    return {
        .code = code,
        .partnerCode = partnerCode,
        .isTournament2 = isTournament2,
        .semiDouble = semiDouble,
        .maxPlayers = maxPlayers,
        .cutRound = cutRound,
        .ignoreBeforeCut = ignoreBeforeCut,
    };
}

FileResult<RoundState> loadRoundState(const TournamentStore &store)
{
    return store.parse(FileKind::RoundState,
                       [&](RecordReader &reader) { return parseRoundState(reader, store.code()); });
}

// Works from bytes because the store calls it while judging a journal, when
// TournamentStore::read() would have to judge that same journal first.
std::optional<RoundState> roundStateIn(const QByteArray &bytes, const QString &code)
{
    RecordReader reader(bytes);
    return parseRoundState(reader, code);
}

} // namespace tornivo
