#pragma once

#include <optional>
#include <vector>

namespace tornivo {

/// Duels won by each side under point conversion; points scored in a point system.
struct MatchResult {
    int a = 0;
    int b = 0;
    int drawnDuels = 0;

    bool operator==(const MatchResult &) const = default;
};

struct Match {
    int table = 0;
    int playerA = 0;
    int playerB = 0;
    std::optional<MatchResult> result; ///< Empty while the match is outstanding.

    bool seats(int player) const { return player == playerA || player == playerB; }
    int opponentOf(int player) const { return player == playerA ? playerB : playerA; }

    bool operator==(const Match &) const = default;
};

/// What a round was for one player. A draw enters the byes only; opponents come with the results.
struct ScheduleEntry {
    static constexpr int byeOpponent = 999;

    int opponent = 0; ///< A player's number if hasOpponent().
    double roundPoints = 0;

    static ScheduleEntry bye(double points) { return {byeOpponent, points}; }

    bool isBye() const { return opponent == byeOpponent; }
    bool hasOpponent() const { return opponent != 0 && !isBye(); }

    bool operator==(const ScheduleEntry &) const = default;
};

/// One drawn Swiss round: its part of the match program and of the player schedule.
class Round {
public:
    /// The tables in use, in table order.
    std::vector<Match> matches;

    /// Null if the table is not in use.
    const Match *matchAt(int table) const;
    Match *matchAt(int table);
    /// Null if the player has no table.
    const Match *matchOf(int player) const;

    ScheduleEntry schedule(int player) const
    {
        return player >= 1 && player <= std::ssize(m_schedule) ? m_schedule[player - 1] : ScheduleEntry();
    }
    void setSchedule(int player, ScheduleEntry entry);
    void giveBye(int player, double points) { setSchedule(player, ScheduleEntry::bye(points)); }
    /// Names each of the two as the other's opponent before they have a result, as pairing by hand does.
    void scheduleOpponents(const Match &match);
    /// The players with a bye of either kind, in number order.
    std::vector<int> byes() const;

    /// Whether everybody has the same table and opponent, or a bye, whatever the results.
    bool isPairedLike(const Round &other) const;

    int outstandingCount() const;
    bool isComplete() const;
    bool hasResults() const;

    bool operator==(const Round &other) const;

private:
    std::vector<ScheduleEntry> m_schedule;
};

} // namespace tornivo
