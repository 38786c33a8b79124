#pragma once

#include "rounds/session.h"

namespace tornivo {

/// Writes the results for the ranking system into the data directory, and tells how many ids were unusable.
/// Asks first if rounds remain to be played.
void exportRankingFile(Session &session);

} // namespace tornivo
