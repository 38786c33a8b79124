#pragma once

#include "rounds/session.h"

#include <functional>

namespace tornivo {

/// Asks where a file is to be saved. Gives nothing if the organiser cancels.
using PathChooser = std::function<std::optional<QString>(const QString &proposedPath)>;

bool maySaveSanctionedFiles(Session &session);

/// Writes the match report, then the master list, for the sanctioning body. Ends at a cancel or a failure.
void saveSanctionedFiles(Session &session, const PathChooser &choosePath);

} // namespace tornivo
