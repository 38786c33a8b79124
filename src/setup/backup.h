#pragma once

#include "rounds/session.h"

namespace tornivo {

/// A drive that holds the data directory itself is refused, and the organiser is told so.
bool mayBackUpTo(Session &session, const QString &drive);

/// Asks the organiser to make the drive ready.
bool confirmBackUp(Session &session);

/// Saves the tournament, copies its files to the drive's folder, and tells the organiser how that ended. If
/// the save fails, the files are copied as they stand, and the organiser is told that the latest change is
/// missing from the copy.
void backUpTo(Session &session, const QString &drive);

} // namespace tornivo
