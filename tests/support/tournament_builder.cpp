/*
 * Builds a tournament in memory for tests. The constructor sets the settings and the players,
 * round() appends one round with given tables, and play() makes up pairs and results and hands
 * them to round(), so calls to both can be mixed. A bye takes the bye points in force when its
 * round is added, so settings have to be changed before the rounds that depend on them.
 */
#include "support/tournament_builder.h"

#include "rounds/scoring.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace tornivo {

namespace {

// Plain points return early and leave the conversion and tiebreaker fields at their defaults. The
// other systems convert points; Uk gives none for a match but 10 for a bye, and SumOfRatios keeps
// the default tiebreaker method.
TournamentSettings settingsFor(Scoring scoring)
{
    TournamentSettings s{.tournamentName = "Spring Open", .numberingSystem = "DCI-Number", .rounds = 8};
    s.maxRounds = 8;
    s.maxDuels = 3;
    s.nextJoeSerial = s.nextTempSerial = 1;
    if (scoring == Scoring::Points) {
        s.duelWinPoints = 3;
        s.duelDrawPoints = 1;
        s.byePoints = 6;
        return s;
    }
    s.pointConversion = true;
    s.ukScoring = scoring == Scoring::Uk;
    s.matchWinPoints = s.ukScoring ? 0 : 3;
    s.matchDrawPoints = s.ukScoring ? 0 : 1;
    s.byePoints = s.ukScoring ? 10 : 3;
    s.tbDuelWinPoints = s.tbMatchWinPoints = 3;
    s.tbDuelDrawPoints = s.tbMatchDrawPoints = 1;
    if (scoring != Scoring::SumOfRatios)
        s.tiebreakerMethod = TiebreakerMethod::WinPercentage;
    return s;
}

MatchResult randomResult(const TournamentSettings &settings, QRandomGenerator &random)
{
    constexpr std::array<MatchResult, 6> duels{
        {{2, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 1}, {0, 0, 0}}};
    const MatchResult result = duels.at(random.bounded(static_cast<int>(duels.size())));
    if (settings.pointConversion)
        return result;
    // Without conversion a result is held in points, 3 for a won duel and 1 for a drawn one: 2-1
    // becomes 6-3, and 1-1 with a drawn duel becomes 4-4.
    return {3 * result.a + result.drawnDuels, 3 * result.b + result.drawnDuels};
}

} // namespace

TournamentBuilder::TournamentBuilder(int players, Scoring scoring)
    : m_tournament{
        .code = "K417", .partnerCode = "K417", .maxPlayers = capacity, .settings = settingsFor(scoring)}
{
    // Numbers start at 1, which leaves 0 free to mark the empty seat in play().
    for (int number = 1; number <= players; ++number) {
        m_tournament.players.push_back({.number = number,
                                        .name = "Player " + QString::number(number),
                                        .memberNumber = QString::number(10000 + number)});
    }
}

TournamentBuilder &TournamentBuilder::rounds(int count)
{
    m_tournament.settings.rounds = count;
    // The maximum only grows: rounds(3) leaves it at 8, rounds(10) raises it to 10.
    m_tournament.settings.maxRounds = std::max(count, m_tournament.settings.maxRounds);
    return *this;
}

TournamentBuilder &TournamentBuilder::round(const std::vector<Pair> &pairs, const std::vector<int> &byes)
{
    // The round has to be in the list before its results, which are stored by round and table
    // number.
    Round &drawn = m_tournament.drawnRounds.emplace_back();
    for (const int player : byes)
        drawn.setSchedule(player, ScheduleEntry::bye(m_tournament.settings.byePoints));
    for (const Pair &pair : pairs) {
        const int table = static_cast<int>(drawn.matches.size()) + 1;
        drawn.matches.push_back({table, pair.playerA, pair.playerB});
        if (pair.result)
            storeMatchResult(m_tournament, static_cast<int>(m_tournament.drawnRounds.size()), table,
                             *pair.result);
    }
    return *this;
}

TournamentBuilder &TournamentBuilder::play(int roundCount)
{
    for (int played = 0; played < roundCount; ++played) {
        const int number = m_tournament.currentRound() + 1;
        // Seeding with the round number gives the same results in each run.
        QRandomGenerator random(number);
        std::vector<int> seats;
        std::vector<int> byes;
        for (const PlayerRecord &player : m_tournament.players) {
            if (player.status.isActive())
                (player.hasAwardedBye(number) ? byes : seats).push_back(player.number);
        }
        // With an odd number of players, whoever sits opposite seat 0 gets the bye.
        if (seats.size() % 2 != 0)
            seats.insert(seats.begin(), 0);
        // The first seat stays and the rest move on by one a round. Four players meet as 1-4 2-3,
        // then 1-2 3-4, then 1-3 4-2, so nobody meets twice within three rounds.
        std::rotate(seats.begin() + 1, seats.begin() + 1 + (number - 1) % (std::ssize(seats) - 1),
                    seats.end());

        std::vector<Pair> pairs;
        for (size_t i = 0; i < seats.size() / 2; ++i) {
            const int opposite = seats[seats.size() - 1 - i];
            if (seats[i] == 0)
                byes.push_back(opposite);
            else
                pairs.push_back({seats[i], opposite, randomResult(m_tournament.settings, random)});
        }
        round(pairs, byes);
    }
    return *this;
}

} // namespace tornivo
