/*
 * Builds the empty, numbered rounds of a playoff and tells whether any match has a result.
 */
#include "model/playoff_bracket.h"

#include <algorithm>

namespace tornivo {

PlayoffBracket PlayoffBracket::ofSize(int size)
{
    PlayoffBracket bracket;
    int number = 0;
    for (int players = size; players >= 2; players /= 2) {
        // Size 8 gives rounds of 4, 2 and 2 matches; max() adds the third-place match.
        for (PlayoffMatch &match : bracket.rounds.emplace_back(std::max(players / 2, 2)))
            match.number = ++number;
    }
    return bracket;
}

bool PlayoffBracket::hasResults() const
{
    return std::ranges::any_of(rounds, [](const std::vector<PlayoffMatch> &round) {
        return std::ranges::any_of(round, &PlayoffMatch::hasResult);
    });
}

} // namespace tornivo
