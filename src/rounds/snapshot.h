#pragma once

#include "model/tournament.h"

#include <QByteArray>

namespace tornivo {

/// Each half of a double tournament keeps its standings in a snapshot file, once a round is completed.
bool keepsSnapshot(const Tournament &tournament);

/// The active players, best first. Win percentages are kept as their numerators and denominators, so that
/// two tournaments can be added up.
QByteArray snapshotBytes(const Tournament &tournament);

} // namespace tornivo
