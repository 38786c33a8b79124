#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

#include <QStringList>

#include <vector>

namespace tornivo {

/// A line of a list, and the player's number or the pre-registration's place that it stands for.
struct RecordLine {
    QString text;
    int record = 0;
};

// Each list has every record, in the order of the names.

std::vector<RecordLine> enrolledLines(const Tournament &tournament, const Texts &texts);
std::vector<RecordLine> preRegistrationLines(const Tournament &tournament);
std::vector<RecordLine> playerNameLines(const Tournament &tournament);

/// Who the player is and how he stands, for a fixed-pitch font.
QStringList playerDataLines(const Tournament &tournament, int number, const Texts &texts);

} // namespace tornivo
