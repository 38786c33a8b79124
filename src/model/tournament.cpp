/*
 * Derives from the players and the drawn rounds how far the tournament has come, and which ratings
 * it can use. The other round functions start from currentRound() and step back by one at most,
 * which is right only while every round before the last is complete.
 */
#include "model/tournament.h"

#include <algorithm>

namespace tornivo {

bool Tournament::isDouble() const
{
    return !partnerCode.trimmed().isEmpty() && partnerCode.compare(code, Qt::CaseInsensitive) != 0;
}

int Tournament::activeCount() const
{
    return static_cast<int>(std::ranges::count_if(players, &PlayerStatus::isActive, &PlayerRecord::status));
}

int Tournament::deletedCount() const
{
    return static_cast<int>(std::ranges::count_if(players, &PlayerStatus::isDeleted, &PlayerRecord::status));
}

int Tournament::usableRating(int rating) const
{
    // Carried points come before rating adjustment: in a semi-double the default rating is not
    // used.
    if (semiDouble)
        return rating > maxCarriedPoints ? 0 : rating;
    return settings.ratingAdjusting && rating == 0 ? defaultRating : rating;
}

void Tournament::makeRatingsUsable()
{
    for (PlayerRecord &player : players)
        player.rating = usableRating(player.rating);
    for (PreRegistration &entry : preRegistrations)
        entry.rating = usableRating(entry.rating);
}

int Tournament::currentRound() const
{
    return std::min(static_cast<int>(drawnRounds.size()), settings.rounds);
}

int Tournament::completedRound() const
{
    const int current = currentRound();
    // With round 3 drawn and one of its results outstanding, this gives 2.
    return current == 0 || round(current).isComplete() ? current : current - 1;
}

int Tournament::resultsRound() const
{
    const int current = currentRound();
    return current == 0 || round(current).hasResults() ? current : current - 1;
}

} // namespace tornivo
