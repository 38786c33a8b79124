#include "rounds/restore.h"

#include "rounds/conditions.h"
#include "store/round_files.h"

#include <algorithm>
#include <utility>

namespace tornivo {

namespace {

/// `byes` and those who have a table, in order of their numbers.
std::vector<int> playersIn(const std::vector<Match> &matches, std::vector<int> byes)
{
    for (const Match &match : matches)
        byes.insert(byes.end(), {match.playerA, match.playerB});
    std::ranges::sort(byes);
    return byes;
}

/// Without their file, the byes are those of the round's players to whom the back-up gives no table.
std::vector<int> byesWithoutTheirFile(const Round &inProgress, const std::vector<Match> &matches)
{
    std::vector<int> byes = playersIn(inProgress.matches, inProgress.byes());
    std::erase_if(byes, [&](int player) {
        return std::ranges::any_of(matches, [=](const Match &match) { return match.seats(player); });
    });
    return byes;
}

/// Whether the pairing seats the players of the round in progress, each once and at as many tables, and gives
/// every active player a table or a bye, and the bye if it was awarded.
bool seatsTheRound(const Tournament &tournament, const std::vector<Match> &matches,
                   const std::vector<int> &byes)
{
    const Round &inProgress = tournament.latestRound();
    const std::vector<int> seated = playersIn(matches, byes);
    if (matches.size() != inProgress.matches.size()
        || seated != playersIn(inProgress.matches, inProgress.byes()))
        return false;
    return std::ranges::all_of(tournament.players, [&](const PlayerRecord &player) {
        if (!player.status.isActive())
            return true;
        if (player.hasAwardedBye(tournament.currentRound()))
            return std::ranges::find(byes, player.number) != byes.end();
        return std::ranges::binary_search(seated, player.number);
    });
}

std::optional<Round> loadPreviousPairing(const Session &session)
{
    const Tournament &tournament = session.tournament();
    const FileResult<std::vector<Round>> rounds =
        loadMatchProgram(session.store(), RoundFileShape::of(tournament), FileKind::PreviousMatchProgram);
    if (!rounds || std::ssize(*rounds) < tournament.currentRound())
        return std::nullopt;
    Round round = rounds->at(tournament.currentRound() - 1);
    const std::optional<std::vector<int>> listed = loadPreviousByes(session.store()).ifRead();
    const std::vector<int> byes =
        listed ? *listed : byesWithoutTheirFile(tournament.latestRound(), round.matches);
    if (!seatsTheRound(tournament, round.matches, byes))
        return std::nullopt;

    for (Match &match : round.matches)
        match.result.reset();
    for (const int player : byes)
        round.giveBye(player, tournament.settings.byePoints);
    return round;
}

/// Were the exchange left to the next save, the pairing replaced would be in neither file.
ChangeOutcome exchangeWithBackUp(Session &session, Round previous)
{
    FileChanges backUp = matchProgramBackUp(session);
    backUp.push_back(session.store().removal(FileKind::RestoreWork));
    const Tournament before = session.tournament();
    session.tournament().latestRound() = std::move(previous);
    return session.settle(before, session.recountRounds(std::move(backUp)));
}

} // namespace

FileChanges matchProgramBackUp(const Session &session)
{
    const Tournament &tournament = session.tournament();
    const std::vector<int> byes = tournament.latestRound().byes();
    return {
        session.store().replacement(
            FileKind::PreviousMatchProgram,
            matchProgramBytes(tournament.drawnRounds, RoundFileShape::of(tournament))),
        session.store().replacement(FileKind::PreviousByes, previousByesBytes(byes)),
    };
}

void restorePreviousPairing(Session &session)
{
    const Texts &texts = session.texts();
    Prompter &prompter = session.prompter();
    if (!requireOrWarn(session, session.tournament().isRoundInProgress(), Msg::NothingToRestore))
        return;
    const QString round = QString::number(session.tournament().currentRound());
    if (!prompter.confirm(texts[Msg::ConfirmRestoreOfRound] + round + ".\n" + texts[Msg::RestoreExplanation],
                          texts[Msg::RestoreTitle]))
        return;

    std::optional<Round> previous = loadPreviousPairing(session);
    if (!previous)
        prompter.warn(texts[Msg::BackupFileForRound] + round + texts[Msg::NotFound]);
    else if (exchangeWithBackUp(session, std::move(*previous)) == ChangeOutcome::Made)
        prompter.tell(texts[Msg::RestoreDone]);
}

} // namespace tornivo
