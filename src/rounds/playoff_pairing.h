#pragma once

#include "model/playoff_bracket.h"
#include "model/playoff_seeding.h"
#include "rounds/session.h"

namespace tornivo {

/// Tells what a pairing would rest on, and asks before a provisional one and before a second one.
bool mayPairPlayoff(Session &session);

/// Removes a playoff that was only a trial. One that holds a result stays, and so does one that cannot be
/// read. False if the removal could not be saved.
bool dropPlayoffWithoutResults(Session &session);

/// The making of a playoff's first round, from the moment the organiser has agreed to it. Each change is
/// saved at once, or else is not made. Results entered since that moment are not erased without asking.
class PlayoffPairing {
public:
    explicit PlayoffPairing(Session &session);

    /// Seeds by the standings; in tournament 2 of a double, by the total standings. True if it was done.
    bool pair(int size);
    /// Lets two of the seeding's places, counted from 0, change players.
    void swap(int place, int otherPlace);
    /// Without places until a pairing has been made.
    const PlayoffSeeding &seeding() const { return m_seeding; }
    /// The pairing made here, or else the one that the tournament had before, if any.
    std::optional<PlayoffSeeding> seedingToPrint() const;

    /// Made, or still to be made, before the last Swiss round is complete.
    bool isProvisional() const;
    bool mayEnterResults() const;
    /// A provisional pairing is not kept, unless it holds results from before the rounds were added.
    void finish();

private:
    bool hasNewResults() const;
    bool save(PlayoffSeeding seeding);

    Session &m_session;
    std::optional<PlayoffBracket> m_givenUp; ///< The playoff that the organiser agreed to erase.
    PlayoffSeeding m_seeding;
    bool m_pairedEarly = false;
};

} // namespace tornivo
