#pragma once

#include <vector>

namespace tornivo {

/// Entered as both sides' games, it marks a match as not played.
inline constexpr int playoffNotPlayed = 9;

struct PlayoffMatch {
    int number = 0;
    int playerA = 0; ///< 0 while the player is not known.
    int playerB = 0;
    int gamesA = 0;
    int gamesB = 0;

    bool hasPlayers() const { return playerA > 0 && playerB > 0; }
    bool hasResult() const { return gamesA > 0 || gamesB > 0; }
    bool isNotPlayed() const { return gamesA == playoffNotPlayed || gamesB == playoffNotPlayed; }
    /// Played out to a winner.
    bool isDecided() const { return hasPlayers() && !isNotPlayed() && gamesA != gamesB; }
    int winner() const { return gamesA > gamesB ? playerA : playerB; }
    int loser() const { return gamesA > gamesB ? playerB : playerA; }

    bool operator==(const PlayoffMatch &) const = default;
};

/// A single-elimination playoff. Its last round holds the final, then the match for third place.
struct PlayoffBracket {
    std::vector<std::vector<PlayoffMatch>> rounds;

    static bool isValidSize(int size) { return size == 4 || size == 8 || size == 16; }
    /// The numbered matches of a playoff of a valid size, without players.
    static PlayoffBracket ofSize(int size);

    int size() const { return 2 * static_cast<int>(rounds.front().size()); }
    const PlayoffMatch &finalMatch() const { return rounds.back().front(); }
    const PlayoffMatch &thirdPlaceMatch() const { return rounds.back().back(); }
    /// Whether a match has been played, or marked as not played.
    bool hasResults() const;

    bool operator==(const PlayoffBracket &) const = default;
};

} // namespace tornivo
