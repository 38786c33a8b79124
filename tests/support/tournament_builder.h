#pragma once

#include "model/tournament.h"

#include <vector>

namespace tornivo {

enum class Scoring { Points, SumOfRatios, WinPercentage, Uk };

/// Makes tournament K417 for a test: eight rounds, the scoring system's usual points, and players called
/// "Player 1", "Player 2"... with the member numbers 10001, 10002...
class TournamentBuilder {
public:
    struct Pair {
        int playerA;
        int playerB;
        std::optional<MatchResult> result;
    };

    explicit TournamentBuilder(int players, Scoring scoring = Scoring::WinPercentage);

    /// Changes whatever has no function of its own.
    template<typename Change>
    TournamentBuilder &with(Change change)
    {
        change(m_tournament);
        return *this;
    }

    TournamentBuilder &rounds(int count);
    /// Draws the next round with these tables and byes.
    TournamentBuilder &round(const std::vector<Pair> &pairs, const std::vector<int> &byes = {});
    /// Plays whole rounds among the active players, by rotation. The results vary, but not from run to run.
    TournamentBuilder &play(int roundCount);

    Tournament build() const { return m_tournament; }
    operator Tournament() const { return m_tournament; }

private:
    Tournament m_tournament;
};

} // namespace tornivo
