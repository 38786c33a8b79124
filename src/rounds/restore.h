#pragma once

#include "rounds/session.h"

namespace tornivo {

/// The two files from which the round in progress can be restored: the match program, and the round's byes.
FileChanges matchProgramBackUp(const Session &session);

/// After asking, lets the pairing of the round in progress and its back-up change places. The round's results
/// are erased, and earlier rounds stay as they are. Without the file of the back-up's byes, the round's
/// players to whom the back-up gives no table have the bye. The back-up is refused if it is for other players
/// than those now in the round, or if it leaves an active player without a table or takes away an awarded
/// bye. If the save fails before its point of no return, nothing changes; after it, the restore is made.
void restorePreviousPairing(Session &session);

} // namespace tornivo
