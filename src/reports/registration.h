#pragma once

#include "model/tournament.h"
#include "reports/record_line.h"
#include "texts/texts.h"

#include <QStringList>

#include <vector>

namespace tornivo {

// A line's record is the player's number or the pre-registration's place.
// Each list has every record, in the order of the names.

std::vector<RecordLine> enrolledLines(const Tournament &tournament, const Texts &texts);
std::vector<RecordLine> preRegistrationLines(const Tournament &tournament);
std::vector<RecordLine> playerNameLines(const Tournament &tournament);

/// Who the player is and how he stands, for a fixed-pitch font.
QStringList playerDataLines(const Tournament &tournament, int number, const Texts &texts);

} // namespace tornivo
