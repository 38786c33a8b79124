#pragma once

#include "model/tournament.h"
#include "texts/texts.h"

#include <QStringList>

namespace tornivo {

/// The data directory as the status window names it: the end of its path, in lower case.
QString statusDirectory(const QString &dataDirectory);

/// Where the tournament stands, for a fixed-pitch font.
QStringList statusLines(const Tournament &tournament, const Texts &texts);

} // namespace tornivo
