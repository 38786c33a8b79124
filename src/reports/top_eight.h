#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

#include <QStringList>

namespace tornivo {

/// The number of players that the summary ranks.
inline constexpr int topPlaces = 8;

/// What the Top 8 are called. The finished first half of a double tournament has no title.
std::optional<QString> topEightTitle(const Tournament &tournament, const Texts &texts);

QStringList topEightColumnHeadings(const Tournament &tournament, const Texts &texts);

/// The best active players, each with whether he met the No. 1 and, in a field of `meetingsWidth`, how often
/// he met one of the others.
QStringList topEightRows(const Tournament &tournament, const Texts &texts, int meetingsWidth);

} // namespace tornivo
