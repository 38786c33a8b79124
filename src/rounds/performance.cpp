/*
 * Gathers what a certificate tells of one player and decides whether it may be printed. Rank and
 * points come from the open tournament's standings, or from the combined totals in tournament 2 of
 * a double, where the rounds of the partner tournament are read from its own store as well. The
 * checks on the tournament and on the player are separate calls, and performanceOf does not repeat
 * them.
 */
#include "rounds/performance.h"

#include "rounds/conditions.h"
#include "rounds/double_totals.h"
#include "rounds/playoff_results.h"
#include "store/player_files.h"
#include "store/round_files.h"
#include "store/round_state_file.h"
#include "store/settings_file.h"
#include "texts/numbers.h"

#include <algorithm>

namespace tornivo {

namespace {

std::vector<Round> completedRoundsOf(const TournamentStore &store)
{
    const FileResult<RoundState> state = loadRoundState(store);
    // Starts with one empty round for each completed one, so that their number survives when a
    // later file cannot be read: after 3 rounds, three empty rounds are returned. Without a round
    // state there are none.
    std::vector<Round> rounds(state ? state->completedRound : 0);
    const FileResult<SettingsFile> file = loadSettings(store);
    const FileResult<PlayersFile> players = loadPlayers(store);
    if (!file || !players)
        return rounds;
    const RoundFileShape shape{static_cast<int>(players->players.size()), file->settings.maxRounds};
    return loadSchedule(store, shape, rounds).ifRead().value_or(rounds);
}

/// Empty if there are none to be had, which has then been reported.
Standings finalStandings(Session &session)
{
    if (!session.tournament().isTournament2)
        return rankedStandings(session.tournament());
    if (!session.store().exists(FileKind::DoubleTotals)) {
        session.prompter().warn(session.texts()[Msg::TotalsFileNotFound]);
        return {};
    }
    // The file may be older than the last result.
    Standings totals;
    for (const CombinedStanding &entry : combineDoubleTotals(session))
        totals.push_back(entry.total);
    return totals;
}

} // namespace

bool mayPrintCertificates(Session &session)
{
    const Tournament &tournament = session.tournament();
    if (tournament.isOver())
        return true;
    const Texts &texts = session.texts();
    // The hint about the number of rounds is added only between rounds, when at least one has been
    // completed.
    const bool couldBeOver = tournament.completedRound() > 0 && !tournament.isRoundInProgress();
    session.prompter().tell(texts[Msg::CertificateNeedsCompletion] + '\n'
                            + (couldBeOver ? texts[Msg::CheckNumberOfRounds] : QString()));
    return false;
}

std::optional<int> askForCertificateHolder(Session &session)
{
    const Texts &texts = session.texts();
    const std::optional<double> number = parseNumber(
        session.prompter().ask(texts[Msg::EnterPlayerNumber], texts[Msg::CertificateHolderTitle]));
    // The range is tested before rounding, so with 20 players an answer of 20.4 is refused.
    // Whatever passes still lies between 1 and the player count once rounded.
    if (!number || *number < 1 || *number > session.tournament().playerCount())
        return std::nullopt;
    return roundToEven(*number);
}

bool mayHoldCertificate(Session &session, int player)
{
    return requireOrWarn(session, session.tournament().player(player).status.isActive(),
                         Msg::PlayerDidNotComplete);
}

std::optional<Performance> performanceOf(Session &session, int player)
{
    const Standings standings = finalStandings(session);
    const auto standing = std::ranges::find(standings, player, &Standing::player);
    if (standing == standings.end()) {
        // An empty ranking says nothing about this player, so the warning is kept for one that has
        // entries but lacks the player.
        if (!standings.empty())
            session.prompter().warn(session.texts()[Msg::PlayerDidNotComplete]);
        return std::nullopt;
    }

    const Tournament &tournament = session.tournament();
    // The rank is the place in the list, so the entry at offset 2 is ranked 3, and players on
    // equal points still get different ranks.
    Performance performance{.player = player,
                            .rank = static_cast<int>(standing - standings.begin()) + 1,
                            .points = standing->points,
                            .playoff = readablePlayoff(session)};
    if (tournament.isTournament2)
        performance.earlierRounds = completedRoundsOf(session.store().sibling(tournament.partnerCode));
    return performance;
}

} // namespace tornivo
