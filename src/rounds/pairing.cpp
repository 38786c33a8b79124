#include "rounds/pairing.h"

#include "rounds/meetings.h"
#include "rounds/next_round.h"

#include <algorithm>
#include <span>

namespace tornivo {

namespace {

/// The players in the order in which they are seated: the first two are a pair, and so on.
using Seats = std::vector<int>;

struct Seating {
    Seats seats;
    std::optional<int> bye;
    int iterationLevel = 1;
};

/// Moves one of the items from `place` on, drawn by lot, to `place`.
template<typename Items>
void drawInto(Items &items, qsizetype place, QRandomGenerator &random)
{
    std::swap(items[place], items[place + random.bounded(static_cast<int>(std::ssize(items) - place))]);
}

/// Unlike std::shuffle, it gives the same order for the same seed with every standard library.
template<typename Items>
void shuffleItems(Items &items, QRandomGenerator &random)
{
    for (qsizetype place = 0; place < std::ssize(items); ++place)
        drawInto(items, place, random);
}

// Round 1

/// The best meets the second best, and so on. The last has the bye.
Seating seatInOrder(Seats order)
{
    if (order.size() % 2 == 0)
        return {std::move(order)};
    const int bye = order.back();
    order.pop_back();
    return {std::move(order), bye};
}

/// The best of the upper half meets the best of the lower half, and so on. The middle one has the bye.
Seating seatBySplit(const Seats &order)
{
    const size_t pairs = order.size() / 2;
    Seating seating;
    if (order.size() % 2 != 0)
        seating.bye = order[pairs];
    for (size_t i = 0; i < pairs; ++i)
        seating.seats.insert(seating.seats.end(), {order[i], order[order.size() - pairs + i]});
    return seating;
}

Seating seatFirstRound(const Tournament &tournament, bool forceRandom, QRandomGenerator &random)
{
    Seats order;
    for (const PlayerRecord &player : tournament.players) {
        if (isToBePaired(player, 1))
            order.push_back(player.number);
    }
    if (forceRandom || !tournament.usesRatings()) {
        shuffleItems(order, random);
        return seatInOrder(std::move(order));
    }
    std::ranges::stable_sort(order, std::greater(),
                             [&](int player) { return tournament.player(player).rating; });
    return tournament.semiDouble ? seatInOrder(std::move(order)) : seatBySplit(order);
}

// Later rounds

/// The first allowed contender, and those allowed after him who have the same points.
template<typename Iterator, typename Allowed>
Contenders firstScoreGroup(Iterator first, Iterator last, Allowed allowed)
{
    Contenders group;
    for (; first != last && (group.empty() || first->points == group.front().points); ++first) {
        if (allowed(first->player))
            group.push_back(*first);
    }
    return group;
}

int take(Contenders &unpaired, int player)
{
    unpaired.erase(std::ranges::find(unpaired, player, &Contender::player));
    return player;
}

int drawFrom(const Contenders &group, QRandomGenerator &random)
{
    return group[random.bounded(static_cast<int>(group.size()))].player;
}

bool hadRegularBye(const Tournament &tournament, int player, int completedRound)
{
    for (int round = tournament.player(player).awardedByes + 1; round <= completedRound; ++round) {
        if (tournament.round(round).schedule(player).isBye())
            return true;
    }
    return false;
}

std::optional<int> takeBye(const Tournament &tournament, Contenders &unpaired, QRandomGenerator &random)
{
    const int completed = tournament.completedRound();
    const Contenders lowest = firstScoreGroup(unpaired.rbegin(), unpaired.rend(), [&](int player) {
        return !hadRegularBye(tournament, player, completed);
    });
    return lowest.empty() ? std::nullopt : std::optional(take(unpaired, drawFrom(lowest, random)));
}

/// Makes pairs until all are seated, or until the player whose turn it is has met all who are left. Then he
/// is the last one seated.
Seats seatTopDown(Contenders &unpaired, const Meetings &meetings, QRandomGenerator &random)
{
    Seats seats;
    while (!unpaired.empty()) {
        const Contenders leaders =
            firstScoreGroup(unpaired.begin(), unpaired.end(), [](int) { return true; });
        const int player = take(unpaired, drawFrom(leaders, random));
        seats.push_back(player);

        const Contenders opponents = firstScoreGroup(
            unpaired.begin(), unpaired.end(), [&](int other) { return !meetings.haveMet(player, other); });
        if (opponents.empty())
            break;
        // Among those who have no points yet, the standings decide.
        const Contender &best = opponents.front();
        seats.push_back(take(unpaired, best.points > 0 ? drawFrom(opponents, random) : best.player));
    }
    return seats;
}

/// Looks for an order without rematches by shuffling a growing block of the last seats.
class BottomShuffle {
public:
    BottomShuffle(const Meetings &meetings, QRandomGenerator &random) : m_meetings(meetings), m_random(random)
    {
    }

    /// The iteration level at which the rematches were gone; nothing if the block grew too large first.
    std::optional<int> run(std::span<int> seats, size_t unpairedCount)
    {
        constexpr size_t smallestBlock = 4;
        constexpr size_t largestPercentage = 60;
        size_t size = std::min(std::max(unpairedCount, smallestBlock), seats.size());
        for (int level = 1;; ++level) {
            if (tryBlock(seats.last(size)))
                return level;
            size += 2;
            if (size * 100 > seats.size() * largestPercentage)
                return std::nullopt;
        }
    }

private:
    bool tryBlock(std::span<int> block)
    {
        if (!everybodyHasAnOpponent(block))
            return false;
        const qint64 size = std::ssize(block);
        for (qint64 tries = size * size * size; tries > 0 && m_pairsLeft > 0; --tries) {
            if (tryShuffle(block))
                return true;
        }
        return false;
    }

    bool everybodyHasAnOpponent(std::span<const int> block) const
    {
        return std::ranges::all_of(block, [&](int player) {
            return std::ranges::any_of(
                block, [&](int other) { return other != player && !m_meetings.haveMet(player, other); });
        });
    }

    /// Stops at the first rematch: the rest of the shuffle could not save it.
    bool tryShuffle(std::span<int> block)
    {
        for (qsizetype seat = 0; seat < std::ssize(block); seat += 2) {
            --m_pairsLeft;
            drawInto(block, seat, m_random);
            drawInto(block, seat + 1, m_random);
            if (m_meetings.haveMet(block[seat], block[seat + 1]))
                return false;
        }
        return true;
    }

    const Meetings &m_meetings;
    QRandomGenerator &m_random;
    /// Nobody has had more than 19 opponents, so a block of 40 can always be paired, even if only one
    /// shuffle in some 100,000 does it. This is many times what that takes. It ends the search where a
    /// damaged schedule makes a block of hundreds hopeless, whose tries would go on for hours.
    int m_pairsLeft = 4'000'000;
};

std::variant<Seating, PairingFailure> seatLaterRound(const Tournament &tournament, StandingsScope scope,
                                                     QRandomGenerator &random)
{
    Contenders unpaired = playersToPair(tournament, scope);
    Seating seating;
    if (unpaired.size() % 2 != 0) {
        seating.bye = takeBye(tournament, unpaired, random);
        if (!seating.bye)
            return PairingFailure::NoByeLeft;
    }

    const Meetings meetings(tournament);
    seating.seats = seatTopDown(unpaired, meetings, random);
    if (unpaired.empty())
        return seating;

    std::ranges::transform(unpaired, std::back_inserter(seating.seats), &Contender::player);
    const std::optional<int> level = BottomShuffle(meetings, random).run(seating.seats, unpaired.size() + 1);
    if (!level)
        return PairingFailure::NoSwissPairing;
    seating.iterationLevel = *level;
    return seating;
}

std::vector<Match> assignTables(const Seats &seats, bool randomTables, QRandomGenerator &random)
{
    std::vector<Match> matches;
    for (size_t seat = 0; seat < seats.size(); seat += 2)
        matches.push_back({.playerA = seats[seat], .playerB = seats[seat + 1]});
    if (randomTables)
        shuffleItems(matches, random);
    for (int table = 0; Match & match : matches)
        match.table = ++table;
    return matches;
}

} // namespace

PairingOutcome pairRound(const Tournament &tournament, const DrawOptions &options, QRandomGenerator &random)
{
    if (tournament.isRoundInProgress()) {
        // A round that is drawn again is paired as though it had never been drawn.
        Tournament completed = tournament;
        completed.dropRoundInProgress();
        return pairRound(completed, options, random);
    }
    if (countPlayersToPair(tournament) < 2)
        return PairingFailure::NoSwissPairing;

    const auto scope = options.matchPointPairing ? StandingsScope::MatchPoints : StandingsScope::Current;
    const auto outcome = tournament.completedRound() == 0
                             ? seatFirstRound(tournament, options.forceRandom, random)
                             : seatLaterRound(tournament, scope, random);
    if (const auto *failure = std::get_if<PairingFailure>(&outcome))
        return *failure;

    const auto &[seats, bye, iterationLevel] = std::get<Seating>(outcome);
    return Pairing{makeRound(tournament, assignTables(seats, options.randomTables, random), bye),
                   iterationLevel};
}

} // namespace tornivo
