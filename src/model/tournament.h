#pragma once

#include "model/player.h"
#include "model/round.h"
#include "model/settings.h"

#include <QString>

#include <vector>

namespace tornivo {

/// Everything that is known of one tournament. Players and rounds are numbered from 1.
/// Only the last of the drawn rounds can have outstanding results.
struct Tournament {
    QString code;        ///< A letter and three digits; the start of each of its files' names.
    QString partnerCode; ///< The other half of a double tournament; otherwise its own code, or blank.
    bool isTournament2 = false;
    bool semiDouble = false; ///< The players carry in points from another event.
    int maxPlayers = 0;      ///< The organiser's own limit. It warns, but refuses nobody.
    int cutRound = 0;        ///< The round after which the last cut was made; 0 without a cut.
    bool ignoreBeforeCut = false;

    TournamentSettings settings;
    std::vector<PlayerRecord> players;
    std::vector<PreRegistration> preRegistrations;
    std::vector<Round> drawnRounds;

    bool isDouble() const;
    bool isTournament1() const { return isDouble() && !isTournament2; }

    /// Every record counts, those of deleted players too.
    int playerCount() const { return static_cast<int>(players.size()); }
    bool isFull() const { return playerCount() >= capacity; }
    /// The organiser's own limit, or the capacity if he has set none.
    int playerLimit() const { return maxPlayers > 0 ? maxPlayers : capacity; }
    bool hasPlayer(int number) const { return number >= 1 && number <= playerCount(); }
    const PlayerRecord &player(int number) const { return players.at(number - 1); }
    PlayerRecord &player(int number) { return players.at(number - 1); }
    /// Empty if there is no such player.
    QString nameOf(int number) const { return hasPlayer(number) ? player(number).name : QString(); }
    int activeCount() const;
    int deletedCount() const;
    /// Those who dropped out or missed a cut.
    int droppedCount() const { return playerCount() - activeCount() - deletedCount(); }

    /// Whether the players have a rating or carried points.
    bool usesRatings() const { return settings.ratingAdjusting || semiDouble; }
    /// The default rating in place of a missing one, and 0 for what cannot be carried points.
    int usableRating(int rating) const;
    /// Gives every player and pre-registration the usableRating() of the one he has.
    void makeRatingsUsable();

    const Round &round(int number) const { return drawnRounds.at(number - 1); }
    Round &round(int number) { return drawnRounds.at(number - 1); }
    /// The round that currentRound() names. There must be one.
    const Round &latestRound() const { return round(currentRound()); }
    Round &latestRound() { return round(currentRound()); }
    /// The latest round drawn; 0 before the first draw.
    int currentRound() const;
    /// The latest round that has all its results.
    int completedRound() const;
    /// The latest round that has any result.
    int resultsRound() const;
    bool isRoundInProgress() const { return completedRound() < currentRound(); }
    /// Takes back the round in progress, if there is one: its pairings, results and byes.
    void dropRoundInProgress() { drawnRounds.resize(completedRound()); }
    bool currentRoundHasResults() const { return currentRound() > 0 && resultsRound() == currentRound(); }
    /// All the Swiss rounds are played.
    bool isOver() const { return completedRound() == settings.rounds; }

    bool operator==(const Tournament &) const = default;
};

} // namespace tornivo
