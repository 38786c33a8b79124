#pragma once

#include "rounds/session.h"

namespace tornivo {

/// A drive that holds the data directory itself is refused, and the organiser is told so.
bool mayBackUpTo(Session &session, const QString &drive);

/// Asks the organiser to make the drive ready.
bool confirmBackUp(Session &session);

/// Saves the tournament, copies its files to the drive's folder, and tells the organiser how that ended. The
/// files are copied as opening the tournament would find them. So if the save fails before its point of no
/// return, the organiser is told that the latest change is missing from the copy; after it, the copy holds
/// the change.
void backUpTo(Session &session, const QString &drive);

} // namespace tornivo
