/*
 * Turns standings into the first round of a playoff. The candidates, best first, are cut down to
 * the qualifiers, these are laid out as a seeding, and the seeding is made into a bracket; both
 * are saved in one write. PlayoffPairing remembers the playoff that existed when it was created,
 * so that it can tell results entered later from those the organiser has already given up.
 */
#include "rounds/playoff_pairing.h"

#include "rounds/conditions.h"
#include "rounds/double_totals.h"
#include "rounds/playoff_results.h"
#include "rounds/snapshot.h"
#include "store/playoff_file.h"
#include "store/seeding_file.h"

#include <algorithm>

namespace tornivo {

namespace {

using Players = std::vector<int>;

bool contains(const Players &players, int player)
{
    return std::ranges::find(players, player) != players.end();
}

/// The seeds from the top of the bracket, placed so that the best meet as late as can be.
std::vector<int> cupOrder(size_t size)
{
    // Each two neighbours meet in the first round, and their seeds add up to the size plus 1: here
    // 1 meets 4 and 3 meets 2. Seeds 1 and 2 are in opposite halves.
    if (size == 4)
        return {1, 4, 3, 2};
    if (size == 8)
        return {1, 8, 5, 4, 3, 6, 7, 2};
    // Any size but 4 and 8 ends up here, so callers must pass one of 4, 8 or 16.
    return {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2};
}

PlayoffSeeding cupSeeding(const Players &qualifiers)
{
    PlayoffSeeding seeding;
    for (const int seed : cupOrder(qualifiers.size()))
        seeding.places.push_back({seed, qualifiers[seed - 1]});
    return seeding;
}

PlayoffBracket bracketOf(const PlayoffSeeding &seeding)
{
    PlayoffBracket bracket = PlayoffBracket::ofSize(static_cast<int>(seeding.places.size()));
    auto place = seeding.places.begin();
    // Takes two places for each match, so places 0 and 1 meet in the first one.
    for (PlayoffMatch &match : bracket.rounds.front()) {
        match.playerA = place++->player;
        match.playerB = place++->player;
    }
    return bracket;
}

/// Those who can qualify, best first.
Players candidatesOf(Session &session)
{
    Players players;
    if (session.tournament().isTournament2) {
        for (const CombinedStanding &entry : combineDoubleTotals(session))
            players.push_back(entry.total.player);
    } else {
        for (const Standing &standing : rankedStandings(session.tournament()))
            players.push_back(standing.player);
    }
    return players;
}

/// The winners of both halves of a double tournament, if the organiser wants them to qualify.
Players askForWinners(Session &session)
{
    const Tournament &tournament = session.tournament();
    if (!tournament.isTournament2)
        return {};
    const FileResult<Standings> first =
        loadSnapshot(session.store().sibling(tournament.partnerCode), tournament.settings);
    const Standings second = rankedStandings(tournament);
    // The question comes last, so it is asked only if both tournaments have a leader.
    if (!first || first->empty() || second.empty()
        || !session.prompter().askYesNo(session.texts()[Msg::WinnersAlwaysQualify]))
        return {};

    // One player may have won both and then stands here twice. That does no harm, as qualifiersOf
    // adds a winner only if not yet among the candidates.
    Players winners{first->front().player, second.front().player};
    std::erase_if(winners, [&](int player) {
        return !tournament.hasPlayer(player) || !tournament.player(player).status.isActive();
    });
    return winners;
}

/// The best `size` of the candidates, but with the winners in place of the last of the others.
Players qualifiersOf(Players candidates, const Players &winners, int size)
{
    for (const int winner : winners) {
        if (!contains(candidates, winner))
            candidates.push_back(winner);
    }
    // Walks up from the bottom and passes over winners. With candidates 1 to 6, winner 6 and size
    // 4, it keeps 6, erases 5 and then 4, and leaves 1, 2, 3, 6. The size must not be below the
    // number of different winners, or the walk would run past the front.
    for (auto last = candidates.end(); std::ssize(candidates) > size;) {
        if (!contains(winners, *--last))
            last = candidates.erase(last);
    }
    return candidates;
}

/// A bracket keeps no seeds, but they follow from the order of its players among the candidates.
std::optional<PlayoffSeeding> seedingOf(const PlayoffBracket &bracket, const Players &candidates)
{
    Players placed;
    for (const PlayoffMatch &match : bracket.rounds.front()) {
        if (!match.hasPlayers())
            return std::nullopt;
        placed.insert(placed.end(), {match.playerA, match.playerB});
    }
    Players qualifiers = placed;
    // Sorts by position among the candidates. Players who are no longer candidates all compare as
    // the end, so they come last and keep their bracket order.
    std::ranges::stable_sort(qualifiers, {},
                             [&](int player) { return std::ranges::find(candidates, player); });

    PlayoffSeeding seeding;
    for (const int player : placed) {
        // If the bracket holds 7, 2, 5, 9 and the candidates run 2, 7, 9, 5, the seeds are 2, 1,
        // 4, 3.
        const auto better = std::ranges::find(qualifiers, player) - qualifiers.begin();
        seeding.places.push_back({static_cast<int>(better) + 1, player});
    }
    // Any departure from the regular cup order counts as a swap, also one that arose because the
    // standings have changed since the pairing.
    seeding.swapped = seeding.places != cupSeeding(qualifiers).places;
    return seeding;
}

bool confirmNewPairing(Session &session)
{
    const Texts &texts = session.texts();
    session.prompter().beep();
    return session.prompter().confirm(texts[Msg::ConfirmNewPlayoff], texts[Msg::NewPlayoffTitle]);
}

} // namespace

bool mayPairPlayoff(Session &session)
{
    const Tournament &tournament = session.tournament();
    const Texts &texts = session.texts();
    Prompter &prompter = session.prompter();
    if (!requireCompletedRound(session))
        return false;
    if (!tournament.isOver()
        && !prompter.confirm(texts[Msg::ConfirmProvisionalPlayoff], texts[Msg::PlayoffPairingTitle]))
        return false;
    if (tournament.isDouble())
        prompter.tell(texts[tournament.isTournament2 ? Msg::PlayoffFromTotals : Msg::PlayoffFromTournament1]);
    // The second question is asked only if a playoff file exists, whether or not it can be read.
    return !session.store().exists(FileKind::Playoff) || confirmNewPairing(session);
}

bool dropPlayoffWithoutResults(Session &session)
{
    const std::optional<PlayoffBracket> bracket = readablePlayoff(session);
    // No readable bracket and a bracket with results both count as success, with nothing removed.
    return !bracket || bracket->hasResults()
           || session.settle(session.write({session.store().removal(FileKind::Playoff)}))
                  == ChangeOutcome::Made;
}

PlayoffPairing::PlayoffPairing(Session &session) : m_session(session), m_givenUp(readablePlayoff(session)) {}

bool PlayoffPairing::pair(int size)
{
    if (!requireCompletedRound(m_session))
        return false;
    const Players candidates = candidatesOf(m_session);
    const Players winners = askForWinners(m_session);
    // Both this test and the one on the size must come before qualifiersOf and cupSeeding, which
    // rely on a full list of a supported size.
    if (std::ssize(candidates) < size) {
        const Texts &texts = m_session.texts();
        m_session.prompter().warn(texts[Msg::LessThan] + QString::number(size)
                                  + texts[Msg::ActivePlayersLeft]);
        return false;
    }
    if (!PlayoffBracket::isValidSize(size)) {
        m_session.prompter().beep();
        return false;
    }
    if (!save(cupSeeding(qualifiersOf(candidates, winners, size))))
        return false;
    // Set only after a successful save, so a refused attempt leaves the standing of the earlier
    // pairing as it was.
    m_pairedEarly = !m_session.tournament().isOver();
    return true;
}

void PlayoffPairing::swap(int place, int otherPlace)
{
    if (!requireCompletedRound(m_session))
        return;
    // Works on a copy, so the seeding in force is untouched if the save is declined or taken back.
    // Whole places are exchanged, so each player's seed moves along. A place out of range throws.
    PlayoffSeeding changed{.places = m_seeding.places, .swapped = true};
    std::swap(changed.places.at(place), changed.places.at(otherPlace));
    save(std::move(changed));
}

std::optional<PlayoffSeeding> PlayoffPairing::seedingToPrint() const
{
    if (!m_seeding.places.empty())
        return m_seeding;
    const std::optional<PlayoffBracket> bracket = readablePlayoff(m_session);
    return bracket ? seedingOf(*bracket, candidatesOf(m_session)) : std::nullopt;
}

bool PlayoffPairing::isProvisional() const
{
    // A pairing made before the last round stays provisional even after that round is completed,
    // because it rests on older standings. It stops being so with a new pairing made after the
    // end, or once new results are found in it.
    return !m_session.tournament().isOver() || (m_pairedEarly && !hasNewResults());
}

bool PlayoffPairing::mayEnterResults() const
{
    const Texts &texts = m_session.texts();
    if (isProvisional()) {
        m_session.prompter().warn(texts[Msg::PairingWasProvisional]);
        return false;
    }
    if (!m_session.store().exists(FileKind::Playoff)) {
        m_session.prompter().warn(texts[Msg::PlayoffFileNotFound] + '\n' + texts[Msg::RunShowFirst],
                                  texts[Msg::SingleEliminationTitle], Icon::Exclamation);
        return false;
    }
    return true;
}

void PlayoffPairing::finish()
{
    if (isProvisional())
        dropPlayoffWithoutResults(m_session);
}

bool PlayoffPairing::hasNewResults() const
{
    const std::optional<PlayoffBracket> bracket = readablePlayoff(m_session);
    // A bracket equal to the one given up is not new, even if it holds results. The first round is
    // enough to look at, since later matches get their players from its winners.
    return bracket && bracket != m_givenUp
           && std::ranges::any_of(bracket->rounds.front(), &PlayoffMatch::hasResult);
}

bool PlayoffPairing::save(PlayoffSeeding seeding)
{
    if (hasNewResults() && !confirmNewPairing(m_session))
        return false;
    const TournamentStore &store = m_session.store();
    SaveResult saved = m_session.write(
        {store.replacement(FileKind::Playoff, playoffBracketBytes(bracketOf(seeding))),
         store.replacement(FileKind::PlayoffSeeding,
                           seedingBytes(seeding, m_session.tournament(), m_session.texts()))});
    // The new seeding is adopted only if the change was not taken back.
    if (m_session.settle(std::move(saved)) == ChangeOutcome::TakenBack)
        return false;
    m_seeding = std::move(seeding);
    // The playoff given up has now been overwritten, so from here on any first-round result counts
    // as new and is asked about before the next save.
    m_givenUp.reset();
    return true;
}

} // namespace tornivo
