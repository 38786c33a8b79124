#pragma once

#include "rounds/session.h"

#include <optional>

namespace tornivo {

/// Tells the organiser if no round has been drawn.
bool mayEnterResults(Session &session);

/// The match that the organiser has asked for, as it was typed.
struct TypedMatch {
    std::optional<QString> previousRound; ///< Without one, the current round is meant.
    QString table;
};

struct TypedResult {
    QString a;
    QString b;
    QString drawnDuels;
};

/// Nothing if there is no such round. A previous round is one before the current round.
std::optional<int> findRound(const Tournament &tournament, const TypedMatch &typed);
/// Null if there is no such round, or the table is not in use in it.
const Match *findMatch(const Tournament &tournament, const TypedMatch &typed);

enum class EntryOutcome {
    Stored,
    TakenBack, ///< Its save failed, and the match is as it was.
    Cancelled, ///< The organiser chose to keep the earlier result.
    Refused,   ///< No match can end like that.
    NeedsRound,
    NeedsTable,
    NeedsScoreA,
    NeedsScoreB,
};

/// Checks a typed result and stores it, and with Auto Save on saves it. One empty score counts as 0. Asks
/// before it replaces points of the current round, and before it changes a previous round that a cut was
/// based on.
EntryOutcome enterResult(Session &session, const TypedMatch &typedMatch, const TypedResult &typedResult,
                         AutoSave autoSave = AutoSave::Off);

/// Recounts the rounds as result entry ends, and so saves what was entered while Auto Save was off. Memory
/// keeps it if the save fails.
void finishResultEntry(Session &session);

} // namespace tornivo
