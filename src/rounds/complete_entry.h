#pragma once

#include "rounds/pairing_sheet.h"
#include "rounds/session.h"

namespace tornivo {

// Entering the whole match program of a round by hand. A sheet must have followed the tournament's changes.

/// Explains the option, or deletes the round in progress if the organiser confirms that twice.
/// False if there is no round to enter.
bool prepareCompleteEntry(Session &session);

/// What the organiser has typed.
struct PairEntry {
    QString table;
    QString playerA;
    QString playerB;
    QString bye; ///< Kept from the tables even before he is entered as the bye.
};

enum class PairField { Table, PlayerA, PlayerB };

/// Seats the pair, or refuses it and gives the field at fault.
std::optional<PairField> enterPair(Session &session, PairingSheet &sheet, const PairEntry &entry);

/// Gives the bye to the player with this number, or refuses him.
bool enterBye(Session &session, PairingSheet &sheet, const QString &number);

enum class SheetOutcome {
    Saved,     ///< The sheet is now the round in progress.
    Abandoned, ///< It is not complete, and the organiser gives it up.
    ByeMissing,
    NotSaved,
};

/// Unless the sheet is saved, nothing of it enters the tournament.
SheetOutcome saveSheet(Session &session, const PairingSheet &sheet);

} // namespace tornivo
